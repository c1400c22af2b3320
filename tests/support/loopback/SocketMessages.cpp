// A Socket's WebSocket messages, once the upgrade is answered.
#include "tests/support/loopback/SocketParts.h"

#include <boost/beast/core/buffers_to_string.hpp>

namespace tests::loopback {

void Socket::ReadMessage(Done done) {
    // Beast appends to the buffer, so without this, "a" followed by "b" would read as "ab". It
    // also means that Message gives a text only until the next read starts.
    m_parts->buffer.clear();
    m_parts->websocket.async_read(
        m_parts->buffer, [done = std::move(done)](boost::system::error_code error, std::size_t) { done(error); });
}

std::string Socket::Message() const {
    return boost::beast::buffers_to_string(m_parts->buffer.data());
}

void Socket::SendMessage(const std::string& text, Done done) {
    // Beast allows one pending write on a stream, so the next message must wait for this one's
    // `done`.
    m_parts->websocket.async_write(boost::asio::buffer(text), [done = std::move(done)](boost::system::error_code error,
                                                                                       std::size_t) { done(error); });
}

int Socket::CloseCode() const {
    return m_parts->websocket.reason().code;
}

// Sends code 1000, then reads on, discarding messages, until the client's own closing frame comes
// or the connection fails.
void Socket::Close(Done done) {
    m_parts->websocket.async_close(boost::beast::websocket::close_code::normal, std::move(done));
}

} // namespace tests::loopback
