// A link's bytes over plain TCP.
#include "engine/net/link/LinkStream.h"

#include <array>

namespace engine::link {
namespace {

class TcpLayer : public Layer {
public:
    explicit TcpLayer(asio::io_context& io) : m_tcp(io) {}

    beast::tcp_stream& Tcp() override { return m_tcp; }

    void ReadSome(std::vector<asio::mutable_buffer> buffers, Transferred handler) override {
        m_tcp.async_read_some(buffers, std::move(handler));
    }

    void WriteSome(std::vector<asio::const_buffer> buffers, Transferred handler) override {
        m_tcp.async_write_some(buffers, std::move(handler));
    }

    void Secure(const std::string&, Finished handler) override { std::move(handler)(beast::error_code()); }

    // The client's end of the closing handshake: what the server still sends is read to its end and dropped, then the
    // socket is closed. Beast's own teardown reads once only, and a socket closed with bytes unread is reset, which may
    // lose the server the closing frame that went before, and its code: a message refused as too long goes on coming.
    void Teardown(beast::role_type, Finished handler) override {
        m_tcp.expires_after(kConnectTimeout);
        Drain(std::move(handler));
    }

private:
    void Drain(Finished handler) {
        m_tcp.async_read_some(asio::buffer(m_dropped),
                              [this, handler = std::move(handler)](beast::error_code error, std::size_t) mutable {
                                  if (!error) return Drain(std::move(handler));
                                  if (error == asio::error::eof)
                                      m_tcp.socket().shutdown(asio::socket_base::shutdown_send, error);
                                  m_tcp.socket().close(error);
                                  handler(beast::error_code());
                              });
    }

    beast::tcp_stream m_tcp;
    std::array<char, 16384> m_dropped;
};

} // namespace

std::unique_ptr<Layer> MakeTcpLayer(asio::io_context& io) {
    return std::make_unique<TcpLayer>(io);
}

} // namespace engine::link
