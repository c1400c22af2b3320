// A link's bytes over TLS, with the peer's certificate checked against its host name.
#include "engine/net/link/LinkStream.h"

#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace engine::link {
namespace {

class TlsLayer : public Layer {
public:
    TlsLayer(asio::io_context& io, asio::ssl::context& tls) : m_tls(io, tls) {}

    beast::tcp_stream& Tcp() override { return m_tls.next_layer(); }

    void ReadSome(std::vector<asio::mutable_buffer> buffers, Transferred handler) override {
        m_tls.async_read_some(buffers, std::move(handler));
    }

    void WriteSome(std::vector<asio::const_buffer> buffers, Transferred handler) override {
        m_tls.async_write_some(buffers, std::move(handler));
    }

    void Secure(const std::string& host, Finished handler) override {
        SSL_set_tlsext_host_name(m_tls.native_handle(), host.c_str());
        m_tls.set_verify_mode(asio::ssl::verify_peer);
        m_tls.set_verify_callback(asio::ssl::host_name_verification(host));
        m_tls.async_handshake(asio::ssl::stream_base::client, std::move(handler));
    }

    void Teardown(beast::role_type role, Finished handler) override {
        using beast::websocket::async_teardown;
        async_teardown(role, m_tls, std::move(handler));
    }

private:
    beast::ssl_stream<beast::tcp_stream> m_tls;
};

} // namespace

std::unique_ptr<Layer> MakeTlsLayer(asio::io_context& io, asio::ssl::context& tls) {
    return std::make_unique<TlsLayer>(io, tls);
}

} // namespace engine::link
