// A loopback connection without TLS.
#include "tests/support/loopback/Stream.h"

#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include <span>

namespace tests::loopback {
namespace {

using boost::asio::ip::tcp;

class PlainStream final : public Stream {
public:
    explicit PlainStream(tcp::socket socket) : m_socket(std::move(socket)) {}

    executor_type get_executor() override { return m_socket.get_executor(); }
    void Handshake(Done done) override { std::move(done)(boost::system::error_code()); }
    void Close() override { boost::beast::close_socket(m_socket); }

private:
    void ReadSome(boost::asio::mutable_buffer into, Transferred done) override {
        m_socket.async_read_some(into, std::move(done));
    }
    void WriteSome(std::size_t count, Transferred done) override {
        m_socket.async_write_some(std::span(m_writing.data(), count), std::move(done));
    }
    void Teardown(boost::beast::role_type role, Done done) override {
        boost::beast::websocket::async_teardown(role, m_socket, OnOwnExecutor(std::move(done)));
    }

    tcp::socket m_socket;
};

} // namespace

std::unique_ptr<Stream> Stream::Plain(tcp::socket socket) {
    return std::make_unique<PlainStream>(std::move(socket));
}

} // namespace tests::loopback
