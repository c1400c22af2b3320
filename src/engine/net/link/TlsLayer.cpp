// A link's bytes over TLS, with the peer's certificate checked against its host name or address.
#include "engine/net/link/LinkStream.h"

#include <array>
#include <boost/asio/ip/address.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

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

    // OpenSSL checks the name itself, so that a mismatch is told apart from the other reasons for refusing. An address
    // is checked against the certificate's addresses, and is not sent as the server's name, which must be a host's.
    void Secure(const std::string& host, Finished handler) override {
        SSL* ssl = m_tls.native_handle();
        X509_VERIFY_PARAM* check = SSL_get0_param(ssl);
        boost::system::error_code notAnAddress;
        asio::ip::make_address(host, notAnAddress);
        const bool named = notAnAddress ? X509_VERIFY_PARAM_set1_host(check, host.c_str(), host.size()) == 1 &&
                                              SSL_set_tlsext_host_name(ssl, host.c_str()) == 1
                                        : X509_VERIFY_PARAM_set1_ip_asc(check, host.c_str()) == 1;
        if (!named) return std::move(handler)(asio::error::invalid_argument);
        m_tls.set_verify_mode(asio::ssl::verify_peer);
        m_tls.async_handshake(asio::ssl::stream_base::client, std::move(handler));
    }

    std::string Refusal() override {
        const long result = SSL_get_verify_result(m_tls.native_handle());
        return result == X509_V_OK ? std::string() : X509_verify_cert_error_string(result);
    }

    // The client's end of the closing handshake: what the server still sends is read to its end and dropped, up to its
    // TLS close, which is then answered. TLS's close is not sent first, as Beast's teardown does: OpenSSL takes the
    // data that follows it for an error, and a message refused as too long goes on coming.
    void Teardown(beast::role_type, Finished handler) override {
        m_tls.next_layer().expires_after(kConnectTimeout);
        Drain(std::move(handler));
    }

private:
    void Drain(Finished handler) {
        m_tls.async_read_some(asio::buffer(m_dropped),
                              [this, handler = std::move(handler)](beast::error_code error, std::size_t) mutable {
                                  if (!error) return Drain(std::move(handler));
                                  // A server that ends the connection without TLS's close, or does not end it in time,
                                  // is done with.
                                  if (error != asio::error::eof) {
                                      m_tls.next_layer().close();
                                      return handler(beast::error_code());
                                  }
                                  m_tls.async_shutdown([this, handler = std::move(handler)](beast::error_code) mutable {
                                      m_tls.next_layer().close();
                                      handler(beast::error_code());
                                  });
                              });
    }

    beast::ssl_stream<beast::tcp_stream> m_tls;
    std::array<char, 16384> m_dropped;
};

} // namespace

std::unique_ptr<Layer> MakeTlsLayer(asio::io_context& io, asio::ssl::context& tls) {
    return std::make_unique<TlsLayer>(io, tls);
}

} // namespace engine::link
