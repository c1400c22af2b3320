// A link's bytes over plain TCP.
#include "engine/net/link/LinkStream.h"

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

    void Teardown(beast::role_type role, Finished handler) override {
        using beast::websocket::async_teardown;
        async_teardown(role, m_tcp, std::move(handler));
    }

private:
    beast::tcp_stream m_tcp;
};

} // namespace

std::unique_ptr<Layer> MakeTcpLayer(asio::io_context& io) {
    return std::make_unique<TcpLayer>(io);
}

} // namespace engine::link
