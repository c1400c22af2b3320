// The local server inside the driver's process, in a context of its own and on the client's clock. It starts with the
// first request, and must outlive the transports it has made.
#pragma once

#include "backend/Server.h"
#include "base/Context.h"
#include "engine/net/InProcessTransport.h"

#include <map>

namespace drive {

class InProcessServer {
public:
    // Nothing listens there; it only has to pass for a loopback address.
    static constexpr const char* kAddress = "http://127.0.0.1:1/";

    explicit InProcessServer(backend::ServerOptions options) : m_options(std::move(options)) {}
    ~InProcessServer();

    std::unique_ptr<engine::InProcessTransport> MakeTransport();

    // Calls `work` with the server, in the server's context.
    template <class Work>
    auto With(Work&& work) {
        const base::Context::Use use(m_context);
        if (!m_server) m_server = std::make_unique<backend::Server>(m_options);
        return work(*m_server);
    }

private:
    engine::HttpResponse Answer(const engine::HttpRequest& request);

    backend::ServerOptions m_options;
    base::Context m_context;
    std::unique_ptr<backend::Server> m_server;
    std::map<const engine::SocketChannel*, int> m_connections;
};

} // namespace drive
