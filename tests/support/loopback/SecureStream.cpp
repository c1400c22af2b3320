// A loopback connection under TLS, speaking as the server.
#include "tests/support/loopback/Stream.h"

#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <span>

namespace tests::loopback {
namespace {

using boost::asio::ip::tcp;

class SecureStream final : public Stream {
public:
    SecureStream(tcp::socket socket, boost::asio::ssl::context& tls) : m_stream(std::move(socket), tls) {}

    executor_type get_executor() override { return m_stream.get_executor(); }
    void Handshake(Done done) override {
        m_stream.async_handshake(boost::asio::ssl::stream_base::server, std::move(done));
    }
    void Close() override { boost::beast::close_socket(boost::beast::get_lowest_layer(m_stream)); }

private:
    void ReadSome(boost::asio::mutable_buffer into, Transferred done) override {
        m_stream.async_read_some(into, std::move(done));
    }
    void WriteSome(std::size_t count, Transferred done) override {
        m_stream.async_write_some(std::span(m_writing.data(), count), std::move(done));
    }
    void Teardown(boost::beast::role_type role, Done done) override {
        boost::beast::async_teardown(role, m_stream, OnOwnExecutor(std::move(done)));
    }

    boost::beast::ssl_stream<tcp::socket> m_stream;
};

} // namespace

std::unique_ptr<Stream> Stream::Secure(tcp::socket socket, boost::asio::ssl::context& tls) {
    return std::make_unique<SecureStream>(std::move(socket), tls);
}

} // namespace tests::loopback
