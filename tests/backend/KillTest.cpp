// The real server program, killed without warning while a client keeps it busy. What it answered must be there when it
// comes back.
#include "base/Files.h"
#include "base/Random.h"
#include "tests/backend/ServerTest.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <csignal>
#include <ctime>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace backend {
namespace {

namespace http = boost::beast::http;
using Tcp = boost::asio::ip::tcp;

// vorlek-server on a free port, until it is killed.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& home) {
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        m_pid = fork();
        if (m_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            const std::string program = (base::ExecutableFolder() / "vorlek-server").string();
            execl(program.c_str(), "vorlek-server", "--home", home.c_str(), nullptr);
            _exit(127);
        }
        close(output[1]);
        // The first line is the address, http://127.0.0.1:PORT/.
        std::string line;
        char c = 0;
        while (read(output[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(output[0]);
        const std::size_t colon = line.rfind(':');
        if (colon == std::string::npos) throw std::runtime_error("vorlek-server did not start: " + line);
        m_port = static_cast<unsigned short>(std::stoi(line.substr(colon + 1)));
    }
    ~ServerProcess() { Kill(); }

    void Kill() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

    unsigned short Port() const { return m_port; }

private:
    pid_t m_pid = 0;
    unsigned short m_port = 0;
};

// One command over its own connection; nothing when the server is gone before it has answered.
std::optional<std::string> Post(unsigned short port, const std::string& command, const std::string& token,
                                const std::string& requestId) {
    try {
        boost::asio::io_context context;
        Tcp::socket socket(context);
        socket.connect({boost::asio::ip::address_v4::loopback(), port});
        http::request<http::string_body> request{http::verb::post, "/game/" + command, 11};
        request.set("token", token);
        request.set("request-id", requestId);
        request.prepare_payload();
        http::write(socket, request);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        return std::move(response.body());
    } catch (const boost::system::system_error&) {
        return std::nullopt;
    }
}

struct KillTest : ServerTest {
    KillTest() {
        // The program keeps the wall clock, and so must the server that takes over from it.
        now = std::time(nullptr);
        Restart();
        Login("first");
    }

    int FightsStarted() {
        const Player player = Stored();
        for (const Task& task : player.task)
            if (task.task_type == "main_line_fight") return task.total_times;
        return 0;
    }
};

TEST_F(KillTest, NoAnsweredCommandIsLostToAKillAtAnyMoment) {
    base::Random random(5);
    std::map<std::string, std::string> answered;
    int started = FightsStarted();
    for (int kill = 0; kill < 6; ++kill) {
        server.reset();
        ServerProcess process(home.Path());
        int startedNow = 0;
        std::atomic<int> answeredNow = 0;
        std::thread client([&] {
            // A new player's first chapter costs nothing, so every one of these starts a fight.
            while (const std::optional<std::string> reply =
                       Post(process.Port(), "chapter_start", token, std::to_string(++requestId))) {
                answered[std::to_string(requestId)] = *reply;
                startedNow += reply->starts_with(R"({"status":true)");
                ++answeredNow;
            }
        });
        // Past the first answer, so that each round has something to lose, and then at a moment of chance.
        for (int waited = 0; answeredNow == 0 && waited < 30'000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 50'000)));
        process.Kill();
        client.join();

        Restart();
        // The command in flight at the kill may or may not have been done, but nothing answered is missing.
        started += startedNow;
        const int fights = FightsStarted();
        ASSERT_TRUE(fights == started || fights == started + 1) << fights << " for " << started;
        started = fights;
        for (const auto& [id, reply] : answered)
            ASSERT_EQ(server->Handle({"POST", "/game/compensate_request", "", token, id}).body, reply) << id;
    }
    EXPECT_GE(answered.size(), 6u);
}

} // namespace
} // namespace backend
