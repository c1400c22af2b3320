// The answer to a chat connection's upgrade. Beast's template for it alone takes as long to build as the rest of the
// chat's connection, so it is compiled in a file of its own.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <functional>

namespace backend {

/// Permessage-deflate is never offered, so the chat's WebSocket is built without it.
using ChatSocket = boost::beast::websocket::stream<boost::asio::ip::tcp::socket, false>;

/// Answers the request's upgrade on the socket it came over; `done` learns how that went.
void AnswerUpgrade(ChatSocket& socket, const boost::beast::http::request<boost::beast::http::string_body>& request,
                   std::function<void(boost::system::error_code)> done);

} // namespace backend
