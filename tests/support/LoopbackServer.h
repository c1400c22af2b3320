// A real HTTP and WebSocket server on a free loopback port, scripted by the test that owns it. It has no thread: it
// works only inside Poll, so call that once a frame, and handlers run on the test's own thread.
#pragma once

#include "engine/net/HttpMessage.h"
#include "tests/support/Certificates.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tests {

class LoopbackServer {
public:
    // What happens to the connection once a handler has answered.
    enum class Fault {
        None,
        CloseSilently, // Not a byte is sent.
        CutBody,       // The head and half the body are sent, then the connection is closed.
        Stall,         // The head and half the body are sent, then nothing more.
        Endless,       // A chunked body that repeats the body given, or a filler, for as long as the client reads.
        Trickle,       // The head, then the body a byte at a time, a pause before each, then the connection is closed.
    };
    struct Reply {
        int status = 200;
        std::string body = {};
        engine::HttpFields headers = {};
        Fault fault = Fault::None;
        std::chrono::milliseconds pause{100}; // Before each byte of a trickle.
    };
    // The request's url is its path and query: "/api/login?x=1".
    using Handler = std::function<Reply(const engine::HttpRequest&)>;

    // With `secure` it speaks TLS, under a self-signed certificate for 127.0.0.1 that it makes itself.
    explicit LoopbackServer(bool secure = false);
    // Speaks TLS under that certificate, if one is given.
    explicit LoopbackServer(const std::optional<Identity>& identity);
    ~LoopbackServer();

    // "http://127.0.0.1:PORT" + path, and the same with "ws://"; "https://" and "wss://" when secure.
    std::string Url(std::string_view path = "/") const;
    std::string SocketUrl(std::string_view path = "/") const;
    const std::string& CertificatePem() const;

    // A request goes to the handler of its path, else to the handler of every other path, else to the served folder,
    // else gets a 404.
    void On(const std::string& path, Handler handler);
    void On(const std::string& path, Reply reply);
    void OnEveryOther(Handler handler);
    void Forget(const std::string& path);
    void ServeFolder(std::filesystem::path folder);

    const std::vector<engine::HttpRequest>& Requests() const;
    int CountOf(std::string_view path) const;

    // Every WebSocket upgrade is accepted, but those to paths that start with `path`, which get that reply.
    void RefuseUpgrades(const std::string& path, Reply reply);
    void AcceptUpgrades(const std::string& path);
    const std::vector<std::string>& SocketMessages() const;
    // The code of each closing handshake that a client began or answered, in order.
    const std::vector<int>& CloseCodes() const;
    int OpenSockets() const;
    // The server name that each secure connection asked for, in order; empty when it named none.
    const std::vector<std::string>& ServerNames() const;
    void Broadcast(const std::string& text);
    // With the closing handshake, or by just dropping the connections.
    void CloseSockets(bool politely);

    // Serves what is ready, waiting that long at most for something to be.
    void Poll(std::chrono::milliseconds longest = std::chrono::milliseconds(1));

    struct State;

private:
    std::unique_ptr<State> m_state;
};

} // namespace tests
