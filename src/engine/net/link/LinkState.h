// What a WebSocketLink holds. Only the files under engine/net/link see it, each of them making one step of Beast's.
#pragma once

#include "engine/net/WebSocketLink.h"
#include "engine/net/link/LinkStream.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace engine {

struct WebSocketLink::State {
    std::string host; // As in the address; an IPv6 address keeps its brackets.
    std::string port;
    std::string target;
    std::string name; // The host without brackets, as it is looked up and as its certificate names it.
    link::asio::ip::tcp::resolver resolver;
    link::beast::websocket::stream<link::LinkStream> socket;
    link::beast::flat_buffer received;
    link::beast::websocket::response_type answer = {}; // To the upgrade.
};

namespace link {

constexpr std::chrono::seconds kIdleTimeout{60}; // A ping goes out halfway.

// The last step of opening, once the bytes flow: the WebSocket's handshake.
void Upgrade(WebSocketLink::State& state, WebSocketLink::Done done);

} // namespace link

} // namespace engine
