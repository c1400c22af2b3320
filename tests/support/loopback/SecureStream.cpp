// A loopback connection under TLS, speaking as the server.
#include "tests/support/loopback/StreamOver.h"

#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace tests::loopback {
namespace {

using boost::asio::ip::tcp;

class SecureStream final : public StreamOver<boost::beast::ssl_stream<tcp::socket>> {
public:
    // The TLS settings are taken from the context as the stream is made, so its certificate must
    // be loaded by then.
    SecureStream(tcp::socket socket, boost::asio::ssl::context& tls) : StreamOver(std::move(socket), tls) {}

    // In the server's role this waits for the client to speak first. `done` gets the error if the
    // negotiation fails; requests can be read only after it succeeds.
    void Handshake(Done done) override {
        m_inner.async_handshake(boost::asio::ssl::stream_base::server, std::move(done));
    }
};

} // namespace

std::unique_ptr<Stream> Stream::Secure(tcp::socket socket, boost::asio::ssl::context& tls) {
    return std::make_unique<SecureStream>(std::move(socket), tls);
}

} // namespace tests::loopback
