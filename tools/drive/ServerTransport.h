// Connects a client to a local server in the same process, with no sockets between them.
#pragma once

#include <functional>
#include <memory>

namespace backend {
class Server;
struct Request;
} // namespace backend
namespace engine {
class InProcessTransport;
}

namespace drive {

/// The address to give such a client. Nothing listens there.
inline constexpr char kInProcessAddress[] = "http://127.0.0.1:1/";

/// The server must outlive the transport. `overhear` sees each request before the server does.
std::unique_ptr<engine::InProcessTransport> ConnectTo(backend::Server& server,
                                                      std::function<void(const backend::Request&)> overhear = {});

} // namespace drive
