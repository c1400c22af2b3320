// Puts a Server on a loopback port: HTTP for requests, WebSocket for chat. One thread serves every connection.
#pragma once

#include <memory>
#include <string>

namespace backend {

class Server;

class Listener {
public:
    /// Port 0 takes a free one. Throws if the port cannot be had.
    Listener(Server& server, int port);
    ~Listener();

    /// "http://127.0.0.1:PORT/"
    std::string Address() const;
    /// Serves until Stop, which any thread may call. Connections stay open, and a further Run goes on with them.
    void Run();
    void Stop();

private:
    struct Sockets;
    std::unique_ptr<Sockets> m_sockets;
};

} // namespace backend
