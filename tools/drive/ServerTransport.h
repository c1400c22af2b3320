// Connects a client to a local server in the same process, with no sockets between them.
#pragma once

#include <memory>

namespace backend {
class Server;
}
namespace engine {
class InProcessTransport;
}

namespace drive {

/// The address to give such a client. Nothing listens there.
inline constexpr char kInProcessAddress[] = "http://127.0.0.1:1/";

/// The server must outlive the transport.
std::unique_ptr<engine::InProcessTransport> ConnectTo(backend::Server& server);

} // namespace drive
