// The chat's side of the listener: a connection whose HTTP request asked for a WebSocket, joined to the chat room for
// as long as it is open. It is compiled apart from the HTTP side, and its upgrade apart from both, as each of the three
// takes a few seconds of Beast's templates to build.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <memory>

namespace backend {

class ChatRoom;

struct ChatTimes {
    /// For the upgrade to be answered, and for a close to be agreed.
    std::chrono::milliseconds handshake;
    /// A connection that says nothing for half of it is pinged, and one that says nothing at all, not even the pong,
    /// is closed at its end.
    std::chrono::milliseconds silence;
};

/// Answers the upgrade on the socket that the request came over. The connection keeps itself alive until it closes, and
/// `slot` with it.
void StartChat(boost::asio::ip::tcp::socket socket,
               const boost::beast::http::request<boost::beast::http::string_body>& request, ChatRoom& room,
               ChatTimes times, std::shared_ptr<void> slot);

} // namespace backend
