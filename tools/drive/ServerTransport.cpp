/*
 * Wires the callbacks of a new transport to a server that the caller owns: requests become calls
 * of Handle, and chat frames calls of Receive. The chat callbacks share one map from channel to
 * the id that Join returned. An entry is made on connecting and taken out on closing, and a
 * message in between depends on it.
 */
#include "tools/drive/ServerTransport.h"

#include "backend/ChatRoom.h"
#include "backend/Server.h"
#include "engine/net/InProcessTransport.h"

namespace drive {

std::unique_ptr<engine::InProcessTransport> ConnectTo(backend::Server& server,
                                                      std::function<void(const backend::Request&)> overhear) {
    using Channel = engine::InProcessTransport::Channel;
    auto transport = std::make_unique<engine::InProcessTransport>();

    transport->onRequest = [&server, overhear](const engine::HttpRequest& request) {
        const auto header = [&](const char* name) { return engine::FindHeader(request.headers, name).value_or(""); };
        // The search starts past the two slashes after the scheme, so it finds the one that begins
        // the path. The query stays attached, and a URL that ends with its host is sent as "/".
        const std::size_t path = request.url.find('/', request.url.find("//") + 2);
        const backend::Request sent{request.method,       path == std::string::npos ? "/" : request.url.substr(path),
                                    request.body,         header("token"),
                                    header("request-id"), header("Range")};
        // An empty std::function throws when called, and the default argument is one.
        if (overhear) overhear(sent);
        backend::Response response = server.Handle(sent);
        return engine::HttpResponse{response.status, std::move(response.body), std::move(response.headers)};
    };

    // Shared because the callbacks outlive this function and must see the same map; a copy in each
    // would miss what the others change.
    const auto connections = std::make_shared<std::map<Channel, int>>();
    transport->onConnect = [&server, connections](const Channel& channel) {
        (*connections)[channel] = server.Chat().Join(
            [channel](const std::string& frame) { engine::InProcessTransport::Push(channel, frame); }, channel->url);
        return true;
    };
    transport->onMessage = [&server, connections](const Channel& channel, const std::string& frame) {
        server.Chat().Receive(connections->at(channel), frame);
    };
    transport->onClose = [&server, connections](const Channel& channel) {
        // A channel no longer in the map gives an empty handle, so closing twice leaves the chat
        // once.
        if (const auto connection = connections->extract(channel)) server.Chat().Leave(connection.mapped());
    };
    return transport;
}

} // namespace drive
