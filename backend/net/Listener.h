// Puts a Server on a loopback port: HTTP for requests, WebSocket for chat. One thread serves every connection.
//
// It keeps itself usable under hostile load. A request must arrive whole within `requestTime`, and a kept-alive
// connection that asks nothing for `idleTime` is closed, as is one that takes nothing of its answer in that time. A
// chat connection silent for half of `chatSilence` is pinged, and closed if nothing at all has come by the end of it.
// Connections are held below the process's descriptor limit, and a failed accept waits a moment before the next. With
// every slot taken, a peer that waits to be let in has the kept-alive connection idle the longest closed for it.
// Chat connections may take at most half of them, and kChatsPerPlayer for each player; past that an upgrade is refused
// (503, or 429 for the player), as is one for an address that names no player who has logged in (403).
// A request that cannot be read gets its answer (400, 413 for a body over Server::kLargestBody, 431 for a head too
// long, 501 for a transfer coding other than chunked) before the connection is closed.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace backend {

class Server;

struct ListenerOptions {
    std::chrono::milliseconds requestTime{5'000}, idleTime{15'000}, chatSilence{60'000};
    /// How long a failed accept waits before the next.
    std::chrono::milliseconds acceptPause{100};
    /// How long what a peer still sends after its last answer is read and dropped, so that the close does not reset
    /// the connection before the answer is read. Short, as a refused peer that holds on would hold its slot meanwhile.
    std::chrono::milliseconds lingerTime{1'000};
};

class Listener {
public:
    /// Descriptors kept from connections, for the store, the listening socket and the process's own.
    static constexpr std::size_t kSpareDescriptors = 32;
    /// Chat connections open at once for one player. The game keeps one, and a few more allow for those that have
    /// not been found dead yet.
    static constexpr std::size_t kChatsPerPlayer = 3;

    /// Port 0 takes a free one. Throws if the port cannot be had.
    Listener(Server& server, int port, ListenerOptions options = {});
    ~Listener();

    /// "http://127.0.0.1:PORT/"
    std::string Address() const;
    /// How many connections may be open at once: the descriptor limit less kSpareDescriptors.
    std::size_t LargestConnections() const;
    /// Serves until Stop, which any thread may call. Connections stay open, and a further Run goes on with them.
    void Run();
    void Stop();

private:
    struct Sockets;
    std::unique_ptr<Sockets> m_sockets;
};

} // namespace backend
