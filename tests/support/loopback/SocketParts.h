// What a Socket holds, for the files that compile its operations.
#pragma once

#include "tests/support/loopback/Socket.h"
#include "tests/support/loopback/Stream.h"

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace tests::loopback {

struct Socket::Parts {
    explicit Parts(std::unique_ptr<Stream> connection) : stream(std::move(connection)), websocket(*stream) {}

    std::unique_ptr<Stream> stream;
    // Permessage-deflate is never offered, so the WebSocket is built without it.
    boost::beast::websocket::stream<Stream&, false> websocket;
    boost::beast::flat_buffer buffer;
    boost::beast::http::request<boost::beast::http::string_body> request;
};

} // namespace tests::loopback
