// The world chat open through flood after flood, while a monkey scrolls it, types into it, sends and closes it: the
// game goes on answering, and each flood ends with its newest message in sight. And the client program, as it ships,
// with the chat open to a chat server that sends as fast as the socket takes its messages.
#include "app/LocalServer.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/TemporaryFolder.h"
#include "base/Text.h"
#include "tests/client/ChatLine.h"
#include "tests/client/JourneyTest.h"
#include "tests/endurance/Forward.h"
#include "tests/endurance/LongForm.h"
#include "tests/endurance/OwnTime.h"
#include "tests/endurance/SpawnDrive.h"
#include "tests/support/LoopbackListener.h"

#include <netinet/in.h>
#include <openssl/sha.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using ChatFloodEndurance = tests::JourneyTest;

TEST_F(ChatFloodEndurance, EveryFloodEndsWithItsNewestInSight) {
    EnterHall();
    constexpr int kFlood = 5000;
    const int floods = tests::ShortOrLong(2, 40);
    int seen = 0;
    for (int flood = 0; flood < floods; ++flood) {
        if (!IsOpen("UIChatroomForm")) drive::Open(driver, "UIChatroomForm");
        for (int i = 0; i < kFlood; ++i)
            tests::HearChat(tests::ChatFrame(std::to_string(flood) + "." + std::to_string(i), 900 + i % 5));
        Play("wait 1");
        // The monkey may have covered it, or gone elsewhere.
        if (drive::State(driver)["forms"].back() == "UIChatroomForm") {
            ++seen;
            EXPECT_EQ(tests::ShownChatMessages().back(), std::to_string(flood) + "." + std::to_string(kFlood - 1))
                << "flood " << flood;
        }
        driver.Monkey(20);
        ASSERT_EQ(driver.Exceptions(), 0) << "after flood " << flood;
    }
    EXPECT_GE(seen * 2, floods) << "the chat was in front after too few floods";
}

// A field of /proc/PID/status, in bytes.
std::int64_t StatusOf(pid_t process, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stoll(line.substr(field.size())) * 1024;
    return 0;
}

// The sanitizers hold some 330 MiB of their own, which says nothing of the client, and under a flood the blocks freed
// and held aside fill their quarantine, 256 MiB more. Their frames are slower, too: a `wait 1` is sixty frames, each a
// sixtieth of a second at least, and with new rows in sight every frame a sanitized one takes about twice that.
#if __has_feature(address_sanitizer)
constexpr std::int64_t kSanitizers = std::int64_t{656} << 20;
constexpr double kSlowerFrames = 3.5;
#else
constexpr std::int64_t kSanitizers = 0;
constexpr double kSlowerFrames = 0;
#endif
#ifdef NDEBUG
constexpr bool kOptimized = true;
#else
constexpr bool kOptimized = false;
#endif

// Whether `socket` is ready for that before the stop.
bool Ready(int socket, short events, const std::stop_token& stop) {
    pollfd watched{socket, events, 0};
    while (!stop.stop_requested())
        if (poll(&watched, 1, 50) > 0) return true;
    return false;
}

// All of `bytes`, as fast as the socket takes them; false once the peer has gone, or at the stop.
bool SendAll(int socket, std::string_view bytes, const std::stop_token& stop) {
    while (!bytes.empty()) {
        if (!Ready(socket, POLLOUT, stop)) return false;
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// A chat server of the test's own on loopback, by hand with plain sockets, a thread for each connection. It answers
// the chat socket's upgrade, and once told to Begin sends chat frames, "flood 0", "flood 1" and on, 256 to a write
// (some 130 bytes each), as fast as the socket takes them, for its time; after that it sends nothing more. Given a
// length, each message's text goes on with a blank and as many letters, and a write holds fewer of them. Every other
// request goes on to the server at `port` and back.
class FloodingChat {
public:
    FloodingChat(unsigned short port, std::chrono::seconds time, std::size_t length = 0)
        : m_port(port), m_time(time), m_length(length), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        m_own = tests::ListenOnLoopback(m_listener, 16);
        m_accepting = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
    }
    ~FloodingChat() {
        m_accepting.request_stop();
        m_accepting.join();
        const std::scoped_lock lock(m_mutex);
        m_connections.clear();
        close(m_listener);
    }
    FloodingChat(const FloodingChat&) = delete;
    FloodingChat& operator=(const FloodingChat&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_own); }
    void Begin() { m_begun = true; }
    // The messages wholly handed to the socket.
    int Sent() const { return m_sent; }

private:
    static constexpr int kBatch = 256;

    void Accept(const std::stop_token& stop) {
        while (Ready(m_listener, POLLIN, stop)) {
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            const std::scoped_lock lock(m_mutex);
            m_connections.emplace_back([this, client](const std::stop_token& stopped) {
                Serve(client, stopped);
                close(client);
            });
        }
        const std::scoped_lock lock(m_mutex);
        for (std::jthread& connection : m_connections)
            connection.request_stop();
    }

    void Serve(int client, const std::stop_token& stop) {
        std::string received;
        char bytes[16384];
        const auto fill = [&] {
            if (!Ready(client, POLLIN, stop)) return false;
            const ssize_t got = recv(client, bytes, sizeof bytes, 0);
            if (got > 0) received.append(bytes, static_cast<std::size_t>(got));
            return got > 0;
        };
        std::size_t end;
        while ((end = received.find("\r\n\r\n")) == std::string::npos)
            if (!fill()) return;
        engine::HttpRequest request;
        const std::vector<std::string> lines = base::Tokens(received.substr(0, end), "\r\n");
        const std::vector<std::string> first = base::Tokens(lines.at(0), " ");
        request.method = first.at(0);
        request.url = first.at(1);
        std::size_t length = 0;
        std::string key;
        for (std::size_t line = 1; line < lines.size(); ++line) {
            const std::size_t colon = lines[line].find(':');
            if (colon == std::string::npos) continue;
            const std::string name = lines[line].substr(0, colon), lower = base::ToLower(name);
            const std::size_t start = lines[line].find_first_not_of(' ', colon + 1);
            const std::string value = start == std::string::npos ? "" : lines[line].substr(start);
            request.headers.emplace_back(name, value);
            if (lower == "content-length") length = std::stoul(value);
            if (lower == "sec-websocket-key") key = value;
        }
        while (received.size() < end + 4 + length)
            if (!fill()) return;
        if (!key.empty()) return Flood(client, key, stop);
        request.body = received.substr(end + 4, length);
        const tests::LoopbackServer::Reply reply = tests::Forward(m_port, request);
        SendAll(client,
                fmt::format("HTTP/1.1 {} OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", reply.status,
                            reply.body.size(), reply.body),
                stop);
    }

    void Flood(int client, const std::string& key, const std::stop_token& stop) {
        const std::string salted = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        unsigned char digest[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest);
        if (!SendAll(client,
                     "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Accept: " +
                         base::ToBase64({reinterpret_cast<const char*>(digest), sizeof digest}) + "\r\n\r\n",
                     stop))
            return;
        while (!m_begun && !stop.stop_requested())
            std::this_thread::sleep_for(10ms);
        // Made once, around the message's number, so that the server is never what holds the flood back.
        const std::string frame =
            tests::ChatFrame(m_length == 0 ? "flood #" : "flood # " + std::string(m_length, 'x'), 900, "F");
        const std::string before = frame.substr(0, frame.find('#')), after = frame.substr(frame.find('#') + 1);
        const int perWrite = m_length == 0 ? kBatch : 4;
        const Clock::time_point end = Clock::now() + m_time;
        for (std::string batch; Clock::now() < end;) {
            batch.clear();
            const int first = m_sent;
            for (int serial = first; serial < first + perWrite; ++serial) {
                const std::string text = before + std::to_string(serial) + after;
                batch += '\x81';
                if (text.size() < 126) {
                    batch += static_cast<char>(text.size());
                } else {
                    batch += static_cast<char>(126);
                    batch += static_cast<char>(text.size() >> 8);
                    batch += static_cast<char>(text.size() & 0xff);
                }
                batch += text;
            }
            if (!SendAll(client, batch, stop)) return;
            m_sent += perWrite;
        }
        // What the client still says is read and dropped, until it goes.
        char bytes[16384];
        while (Ready(client, POLLIN, stop) && recv(client, bytes, sizeof bytes, 0) > 0) {
        }
    }

    unsigned short m_port;
    std::chrono::seconds m_time;
    std::size_t m_length;
    int m_listener;
    unsigned short m_own = 0;
    std::atomic<bool> m_begun = false;
    std::atomic<int> m_sent = 0;
    std::mutex m_mutex;
    std::vector<std::jthread> m_connections;
    std::jthread m_accepting;
};

// The bytes of the files in that folder, or 0.
std::int64_t BytesIn(const std::filesystem::path& folder) {
    std::error_code error;
    std::int64_t bytes = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, error))
        if (file.is_regular_file(error)) bytes += static_cast<std::int64_t>(file.file_size(error));
    return bytes;
}

// `vorlek-drive --realtime`, logged in with the world chat open, while the chat server sends messages of that length
// as fast as the socket takes them for that time: every `wait 1` still takes about a second, the client's peak resident
// size stays small, and once the flood is over the chat shows its last message. Everything but the chat goes on to a
// local server and back.
void FloodTheOpenChat(std::size_t length, std::chrono::seconds floodTime) {
    const base::TemporaryFolder folder;
    const std::filesystem::path home = folder.Path() / "home", script = folder.Path() / "script",
                                answers = folder.Path() / "answers";
    // A player who has played the tutorial, made by a run with the local server in process, which keeps it in the
    // same home as the local server's program.
    base::WriteFile(script, "hall\n");
    const pid_t making = tests::SpawnDrive({"--home", home.string()}, script, answers);
    ASSERT_NE(making, 0);
    int status = 0;
    waitpid(making, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << base::ReadFile(answers).value_or("");
    const app::LocalServer local(home);
    const unsigned short port = tests::Peer::PortOf(local.Address());
    // The flood begins once the chat is open.
    FloodingChat server(port, floodTime, length);
    const std::int64_t logs = BytesIn(home / "logs");

    // The waits of a second run on for 20 s after the flood, while the socket's backlog drains.
    const int waits = static_cast<int>(floodTime / 1s) + 20;
    std::string commands = "hall\nopen UIChatroomForm\n";
    for (int second = 0; second < waits; ++second)
        commands += "wait 1\n";
    base::WriteFile(script, commands + "tree\nstate\n");
    const pid_t child =
        tests::SpawnDrive({"--home", home.string(), "--server", server.Url(), "--realtime"}, script, answers);
    ASSERT_NE(child, 0);

    // Each answer's time by the program's own clock, which tests beside it do not slow, and the peak resident size,
    // read until the program ends; it is killed if it grows well past the bound, or runs well past its time.
    std::vector<double> times;
    std::int64_t peak = 0;
    const std::int64_t bound = (std::int64_t{200} << 20) + kSanitizers;
    const Clock::time_point start = Clock::now(), deadline = start + std::chrono::seconds(waits * 2 + 30);
    tests::OwnClock own(child, start);
    while (waitpid(child, &status, WNOHANG) == 0) {
        peak = std::max(peak, StatusOf(child, "VmHWM:"));
        const std::string text = base::ReadFile(answers).value_or("");
        for (const double now = own.Seconds(); std::ranges::count(text, '\n') > std::ssize(times);)
            times.push_back(now);
        if (times.size() >= 2) server.Begin();
        if (Clock::now() > deadline || StatusOf(child, "VmRSS:") > 2 * bound) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    const int sent = server.Sent();
    const std::int64_t grown = BytesIn(home / "logs") - logs;

    const std::vector<std::string> lines = base::Tokens(base::ReadFile(answers).value_or(""), "\n");
    // Each wait of a second, from the answer before it to its own; one that had no answer by the end lasted until then.
    const double ended = own.Seconds();
    double longest = 0;
    for (std::size_t line = 2; line < static_cast<std::size_t>(waits) + 2 && line <= times.size(); ++line)
        longest = std::max(longest, (line < times.size() ? times[line] : ended) - times[line - 1]);
    std::cout << fmt::format(
        "{} messages of {} bytes sent in {} s; {} of {} waits of 1 s answered, the longest taking {:.2f} s; peak "
        "resident {} MiB; {:.1f} s from the launch to the end; the logs grew by {:.1f} MiB\n",
        sent, length, floodTime / 1s, std::clamp<std::ptrdiff_t>(std::ssize(times) - 2, 0, waits), waits, longest,
        peak >> 20, ended, static_cast<double>(grown) / (1 << 20));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const std::string& line : lines)
        EXPECT_FALSE(line.starts_with("{\"ok\":false")) << line;
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(waits) + 4);
    EXPECT_GT(sent, (length == 0 ? 20 : 2) * (floodTime / 1s)) << "the flood hardly began";
    // Builds without optimisation read a long message a character at a time many times slower than a release build
    // does, so that their frames then tell nothing of the game's: for long messages they check all but the time.
    if (length == 0 || kOptimized) EXPECT_LE(longest, 1.5 + kSlowerFrames) << "the game froze under the flood";
    EXPECT_LE(peak, bound);
    EXPECT_LE(grown, std::int64_t{64} << 20) << "the logs grew without a bound";
    EXPECT_EQ(base::ParseJson(lines.back()).at("forms").back(), "UIChatroomForm");
    EXPECT_NE(lines[lines.size() - 2].find(fmt::format("\"flood {}{}", sent - 1, length == 0 ? "\"" : " x")),
              std::string::npos)
        << "the chat does not show the flood's last message";
}

TEST(ChatFloodServerEndurance, AChatServerSendingAsFastAsTheSocketTakesNeitherFreezesNorGrowsTheClient) {
    FloodTheOpenChat(0, std::chrono::seconds(tests::ShortOrLong(20, 60)));
}

// Each message as long as the chat socket takes, which a row shows no more of than of any other.
TEST(ChatFloodServerEndurance, LongMessagesAsFastAsTheSocketTakesThemNeitherFreezeNorGrowTheClient) {
    FloodTheOpenChat(60'000, std::chrono::seconds(tests::ShortOrLong(8, 30)));
}

} // namespace
