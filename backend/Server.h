// The local stand-in for the game, control, content and chat servers: a plain function from request to reply. Sockets
// are a shell round it (net/Listener.h), so tests and scripted play can call it in process, on a clock of their own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace backend {

class ChatRoom;
class Sessions;
struct World;

struct Request {
    std::string method = "POST";
    std::string target; ///< The path, with its query if it has one.
    std::string body;
    // Headers.
    std::string token, requestId, range;
};

struct Response {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct ServerOptions {
    /// The packed content, and where the database and the secrets are kept.
    std::filesystem::path content, home;
    /// Unix milliseconds; the system's clock if empty.
    std::function<std::int64_t()> clock;
    std::uint64_t seed = 0;
};

class Server {
public:
    static constexpr std::size_t kLargestBody = 64 * 1024;

    /// Throws, saying what is wrong, if the content is missing or the database is damaged.
    explicit Server(ServerOptions options);
    ~Server();

    /// Never throws. A POST is a command, named by the last step of its path: all roles share one base address.
    Response Handle(const Request& request);

    ChatRoom& Chat() { return *m_chat; }
    World& GetWorld() { return *m_world; }

private:
    std::string Post(const std::string& name, const Request& request);
    Response Get(const std::string& path, const Request& request, std::int64_t milliseconds);
    std::int64_t Tick();

    ServerOptions m_options;
    std::unique_ptr<World> m_world;
    std::unique_ptr<Sessions> m_sessions;
    std::unique_ptr<ChatRoom> m_chat;
};

} // namespace backend
