// A peer on loopback that speaks HTTP and WebSocket by hand, byte for byte, with plain blocking sockets: it can send
// what no well-behaved client would, stop half-way, or never answer a ping. Header only, so that the server's tests
// need nothing but the server.
#pragma once

#include "base/Bytes.h"
#include "base/Json.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace tests {

class Peer {
public:
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::milliseconds;

    struct Answer {
        int status = 0;
        std::string head, body;
    };
    struct Frame {
        int opcode = 0;
        std::string payload;
    };
    static constexpr int kText = 1, kClose = 8, kPing = 9, kPong = 10;

    /// Throws if nobody listens.
    explicit Peer(unsigned short port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (m_socket < 0) throw std::system_error(errno, std::generic_category(), "socket");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            const int error = errno;
            close(m_socket);
            throw std::system_error(error, std::generic_category(), "connect");
        }
        const int yes = 1;
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
    ~Peer() { close(m_socket); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// The port of "http://127.0.0.1:PORT/".
    static unsigned short PortOf(std::string_view address) {
        const std::size_t colon = address.rfind(':');
        return static_cast<unsigned short>(std::stoi(std::string(address.substr(colon + 1))));
    }

    /// False once the server has closed or reset the connection.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return m_open = false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// A whole answer, which must have a Content-Length; nothing if none comes in time.
    std::optional<Answer> Read(Milliseconds patience = Milliseconds(5'000)) {
        const Clock::time_point deadline = Clock::now() + patience;
        std::size_t end;
        while ((end = m_received.find("\r\n\r\n")) == std::string::npos)
            if (!Fill(deadline)) return std::nullopt;
        Answer answer;
        answer.head = m_received.substr(0, end + 2);
        if (answer.head.size() < 12 || !answer.head.starts_with("HTTP/1.")) return std::nullopt;
        answer.status = std::stoi(answer.head.substr(9, 3));
        std::size_t length = 0;
        const std::size_t field = Lower(answer.head).find("\r\ncontent-length:");
        if (field != std::string::npos) length = std::stoul(answer.head.substr(field + 17));
        while (m_received.size() < end + 4 + length)
            if (!Fill(deadline)) return std::nullopt;
        answer.body = m_received.substr(end + 4, length);
        m_received.erase(0, end + 4 + length);
        return answer;
    }

    /// One request over this connection, kept alive, and its answer.
    std::optional<Answer> Post(std::string_view path, std::string_view body, std::string_view token = "",
                               Milliseconds patience = Milliseconds(5'000)) {
        std::string request = "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        if (!token.empty())
            request += "token: " + std::string(token) + "\r\nrequest-id: " + std::to_string(++m_requestId) + "\r\n";
        request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        request += body;
        if (!Send(request)) return std::nullopt;
        return Read(patience);
    }

    /// Whether the server ends the connection within the time: politely (0) when `cleanly`, else by any means.
    bool Closes(Milliseconds patience, bool cleanly = false) {
        const Clock::time_point deadline = Clock::now() + patience;
        while (true) {
            const int state = Wait(deadline);
            if (state <= 0) return false;
            char bytes[4096];
            const ssize_t got = recv(m_socket, bytes, sizeof bytes, 0);
            if (got == 0) return !(m_open = false);
            if (got < 0) return (m_open = false) || !cleanly;
        }
    }

    /// Opens the chat at that path; false if the upgrade is refused.
    bool Upgrade(std::string_view path) {
        AskUpgrade(path);
        const std::optional<Answer> answer = Read();
        return answer && answer->status == 101;
    }

    /// Sends the chat's upgrade without waiting for its answer, which Read then gives.
    bool AskUpgrade(std::string_view path) {
        return Send("GET " + std::string(path) +
                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    }

    /// A client's frame, masked, as the protocol requires (with a mask that changes nothing).
    static std::string Framed(int opcode, std::string_view payload) {
        std::string frame(1, static_cast<char>(0x80 | opcode));
        if (payload.size() < 126) {
            frame += static_cast<char>(0x80 | payload.size());
        } else {
            frame += static_cast<char>(0x80 | 126);
            frame += static_cast<char>(payload.size() >> 8);
            frame += static_cast<char>(payload.size() & 0xff);
        }
        frame.append(4, '\0');
        frame += payload;
        return frame;
    }

    /// The next frame but pings, which are answered when `pong` says so; nothing if none comes in time.
    std::optional<Frame> Next(Milliseconds patience, bool pong = true) {
        const Clock::time_point deadline = Clock::now() + patience;
        while (true) {
            while (!Whole())
                if (!Fill(deadline)) return std::nullopt;
            Frame frame = Take();
            if (frame.opcode != kPing) return frame;
            ++pings;
            if (pong) Send(Framed(kPong, frame.payload));
        }
    }

    /// Reads whatever comes for that long, answering pings; counts the text frames.
    int CountTexts(Milliseconds time) {
        int texts = 0;
        const Clock::time_point end = Clock::now() + time;
        while (const std::optional<Frame> frame = Next(std::chrono::duration_cast<Milliseconds>(end - Clock::now())))
            texts += frame->opcode == kText;
        return texts;
    }

    /// From now on reads no more than that much at a time, after that pause, from a small receiving buffer.
    void ReadSlowly(std::size_t bytes, Milliseconds pause) {
        const int size = static_cast<int>(bytes);
        setsockopt(m_socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        m_slowly.emplace(bytes, pause);
    }

    /// False once a read or a write has found the connection closed.
    bool Open() const { return m_open; }

    int pings = 0;

private:
    static std::string Lower(std::string text) {
        for (char& letter : text)
            if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
        return text;
    }

    // 1 readable, 0 out of time, -1 failed.
    int Wait(Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return 0;
        pollfd watched{m_socket, POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left));
        return ready < 0 && errno != EINTR ? -1 : ready > 0 ? 1 : ready == 0 ? 0 : Wait(deadline);
    }

    bool Fill(Clock::time_point deadline) {
        if (Wait(deadline) <= 0) return false;
        char bytes[65536];
        if (m_slowly) std::this_thread::sleep_for(m_slowly->second);
        const ssize_t got = recv(m_socket, bytes, m_slowly ? std::min(m_slowly->first, sizeof bytes) : sizeof bytes, 0);
        if (got <= 0) return m_open = false;
        m_received.append(bytes, static_cast<std::size_t>(got));
        return true;
    }

    // The server's frames are not masked, and come whole.
    std::size_t FrameLength(std::size_t& start) const {
        const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(m_received[at]); };
        const std::size_t size = byte(1) & 0x7f;
        if (size < 126) return start = 2, size;
        if (size == 126) return start = 4, (std::size_t{byte(2)} << 8) | byte(3);
        std::size_t length = 0;
        for (std::size_t at = 2; at < 10; ++at)
            length = (length << 8) | byte(at);
        return start = 10, length;
    }

    bool Whole() const {
        if (m_received.size() < 2) return false;
        const std::size_t size = m_received[1] & 0x7f, head = size < 126 ? 2 : size == 126 ? 4 : 10;
        if (m_received.size() < head) return false;
        std::size_t start = 0;
        const std::size_t length = FrameLength(start);
        return m_received.size() >= start + length;
    }

    Frame Take() {
        std::size_t start = 0;
        const std::size_t length = FrameLength(start);
        Frame frame{m_received[0] & 0x0f, m_received.substr(start, length)};
        m_received.erase(0, start + length);
        return frame;
    }

    int m_socket;
    bool m_open = true;
    std::optional<std::pair<std::size_t, Milliseconds>> m_slowly;
    int m_requestId = 0;
    std::string m_received;
};

/// A new or known player, logged in over the connection; empty if the login is refused or not answered in time.
struct Account {
    std::string token;
    int id = 0;
};

inline Account LogIn(Peer& peer, const std::string& uuid, Peer::Milliseconds patience = Peer::Milliseconds(5'000)) {
    const std::optional<Peer::Answer> answer =
        peer.Post("/game/channels_login", base::WriteJson({{"uuid", uuid}, {"area", 1}}), "", patience);
    if (!answer || answer->status != 200) return {};
    const base::Json data = base::ParseJson(answer->body).at("data");
    return {data.at("token"), data.at("user_info").at("main").at("id")};
}

/// Where that player's chat is opened, as the game opens it.
inline std::string ChatPath(int player) {
    return "/chat/vorlek/" + base::ToBase64("world1_" + std::to_string(player));
}

/// A chat message as the game sends it, framed as a client must frame it.
inline std::string MaskedChatFrame(const std::string& text) {
    return Peer::Framed(Peer::kText, base::WriteJson({{"msgType", 0}, {"data", {{"content", text}}}}));
}

/// Whether what one says over the chat is the next thing that the other hears.
inline bool Reaches(Peer& from, Peer& to, const std::string& text) {
    if (!from.Send(MaskedChatFrame(text))) return false;
    const std::optional<Peer::Frame> heard = to.Next(Peer::Milliseconds(2'000));
    return heard && heard->payload.find(text) != std::string::npos;
}

} // namespace tests
