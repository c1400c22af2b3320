// The HTTP half of a Socket, and what it shares with the other half.
#include "tests/support/loopback/SocketParts.h"

#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

namespace tests::loopback {

namespace http = boost::beast::http;

Socket::Socket(std::unique_ptr<Stream> stream) : m_parts(std::make_unique<Parts>(std::move(stream))) {}

// Defaulted here and not in the header, as the unique_ptr can delete Parts only where that type is
// complete.
Socket::~Socket() = default;

void Socket::Handshake(Done done) {
    m_parts->stream->Handshake(std::move(done));
}

// Bytes that arrive past the request's end stay in the buffer, where the next request's reading
// starts. A client that closes before sending any gives `done` an end-of-stream error.
void Socket::ReadRequest(Done done) {
    http::async_read(*m_parts->stream, m_parts->buffer, m_parts->request,
                     [done = std::move(done)](boost::system::error_code error, std::size_t) { done(error); });
}

engine::HttpRequest Socket::Request() const {
    const auto& read = m_parts->request;
    engine::HttpRequest request{std::string(read.target()), std::string(read.method_string())};
    // A field that the client sent twice gives two entries; their values are not merged.
    for (const auto& field : read)
        request.headers.emplace_back(field.name_string(), field.value());
    request.body = read.body();
    return request;
}

bool Socket::AsksForUpgrade() const {
    return boost::beast::websocket::is_upgrade(m_parts->request);
}

void Socket::Write(const std::string& bytes, Done done) {
    // The buffer only points into `bytes`, hence the caller's duty to keep them. The write repeats
    // until all are sent or one attempt fails, so `done` runs once.
    boost::asio::async_write(*m_parts->stream, boost::asio::buffer(bytes),
                             [done = std::move(done)](boost::system::error_code error, std::size_t) { done(error); });
}

void Socket::Drop() {
    m_parts->stream->Close();
}

} // namespace tests::loopback
