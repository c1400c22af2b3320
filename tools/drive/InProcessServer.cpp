/*
 * Runs a local server on demand and hands out transports whose requests and chat frames reach it
 * as plain calls. The callbacks go through With, which enters the server's context and creates the
 * server on first use. Frames from the chat go back by Push, and m_connections keeps the id that
 * Join gave a channel until onClose takes it out.
 */
#include "tools/drive/InProcessServer.h"

#include "backend/ChatRoom.h"
#include "engine/net/Url.h"

namespace drive {

using backend::Server;
using engine::InProcessTransport;
using Channel = InProcessTransport::Channel;

InProcessServer::~InProcessServer() {
    // Reset by hand so that the server is destroyed inside its own context; left to the member's
    // destructor, it would go after `use` had ended.
    const base::Context::Use use(m_context);
    m_server.reset();
}

engine::HttpResponse InProcessServer::Answer(const engine::HttpRequest& request) {
    const std::optional<engine::Url> url = engine::Url::Parse(request.url);
    // An address that does not parse or is not loopback gets status 0, which is no HTTP status,
    // and does not start the server.
    if (!url || !url->IsLoopback()) return {.status = 0};
    const auto header = [&](const char* name) { return engine::FindHeader(request.headers, name).value_or(""); };
    backend::Response response = With([&](Server& server) {
        return server.Handle(
            {request.method, url->target, request.body, header("token"), header("request-id"), header("Range")});
    });
    return {response.status, std::move(response.body), std::move(response.headers)};
}

std::unique_ptr<InProcessTransport> InProcessServer::MakeTransport() {
    auto transport = std::make_unique<InProcessTransport>();
    transport->onRequest = [this](const engine::HttpRequest& request) { return Answer(request); };
    transport->onConnect = [this](const Channel& channel) {
        const auto send = [channel](const std::string& frame) { InProcessTransport::Push(channel, frame); };
        m_connections[channel.get()] = With([&](Server& server) { return server.Chat().Join(send); });
        return true;
    };
    transport->onMessage = [this](const Channel& channel, const std::string& text) {
        With([&](Server& server) { server.Chat().Receive(m_connections.at(channel.get()), text); });
    };
    transport->onClose = [this](const Channel& channel) {
        // extract gives an empty handle for a channel that is not in the map, so a second close
        // does not reach the chat.
        if (const auto connection = m_connections.extract(channel.get()))
            With([&](Server& server) { server.Chat().Leave(connection.mapped()); });
    };
    return transport;
}

} // namespace drive
