// The byte stream under a link's WebSocket: TCP, or TLS over TCP, as one type. The WebSocket's templates are then made
// once for both, and none of them reaches down into TLS's: a read or write passes here as a plain list of buffers and a
// type-erased handler to a Layer, whose two kinds are compiled in files of their own. The bytes that go out are the
// same, since each layer is handed the very buffers it would have been handed directly.
#pragma once

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <memory>
#include <string>
#include <vector>

namespace boost::asio::ssl {
class context;
} // namespace boost::asio::ssl

namespace engine::link {

namespace asio = boost::asio;
namespace beast = boost::beast;

// How long opening a link may take, the WebSocket's handshake included, and how long its closing handshake may.
constexpr std::chrono::seconds kConnectTimeout{15};

// A completion handler of any type, called once. It names no executor of its own, so the layer's operations complete
// on the socket's, which is the one that the WebSocket's operations would have named.
template <class... Results>
class ErasedHandler {
public:
    template <class Handler>
        requires(!std::is_same_v<std::decay_t<Handler>, ErasedHandler>)
    ErasedHandler(Handler&& handler)
        : m_held(std::make_unique<Held<std::decay_t<Handler>>>(std::forward<Handler>(handler))) {}

    void operator()(Results... results) {
        const std::unique_ptr<Base> held = std::move(m_held);
        held->Call(results...);
    }

private:
    struct Base {
        virtual ~Base() = default;
        virtual void Call(Results... results) = 0;
    };
    template <class Handler>
    struct Held : Base {
        explicit Held(Handler handler) : handler(std::move(handler)) {}
        void Call(Results... results) override { std::move(handler)(results...); }
        Handler handler;
    };

    std::unique_ptr<Base> m_held;
};

using Transferred = ErasedHandler<beast::error_code, std::size_t>;
using Finished = ErasedHandler<beast::error_code>;

// What carries a link's bytes: a TCP socket, or TLS over one. Owned by the link's stream.
class Layer {
public:
    virtual ~Layer() = default;

    virtual beast::tcp_stream& Tcp() = 0;
    virtual void ReadSome(std::vector<asio::mutable_buffer> buffers, Transferred handler) = 0;
    virtual void WriteSome(std::vector<asio::const_buffer> buffers, Transferred handler) = 0;
    // The TLS handshake, verifying that the peer is `host`; a plain layer is done at once.
    virtual void Secure(const std::string& host, Finished handler) = 0;
    // What was wrong with the peer's certificate, once the handshake has refused it; else nothing.
    virtual std::string Refusal() { return {}; }
    // The end of the WebSocket's closing handshake: TLS's own close, then the socket's. It takes kConnectTimeout at
    // most, and always succeeds, since the connection is over either way: what the closing handshake says stands,
    // such as why a message was refused, and a server that never closes its end cannot replace that with a timeout.
    virtual void Teardown(beast::role_type role, Finished handler) = 0;
};

std::unique_ptr<Layer> MakeTcpLayer(asio::io_context& io);
std::unique_ptr<Layer> MakeTlsLayer(asio::io_context& io, asio::ssl::context& tls);

// The stream that the link's WebSocket is made over, as Beast's stream concepts ask.
class LinkStream {
public:
    using executor_type = beast::tcp_stream::executor_type;

    explicit LinkStream(std::unique_ptr<Layer> layer) : m_layer(std::move(layer)) {}

    executor_type get_executor() { return m_layer->Tcp().get_executor(); }
    beast::tcp_stream& Tcp() { return m_layer->Tcp(); }
    Layer& Carrier() { return *m_layer; }

    template <class Buffers, class Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler) {
        return Pass<asio::mutable_buffer, Handler>(&Layer::ReadSome, buffers, handler);
    }

    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler) {
        return Pass<asio::const_buffer, Handler>(&Layer::WriteSome, buffers, handler);
    }

    // Found by the WebSocket through argument-dependent lookup.
    template <class Handler>
    friend void async_teardown(beast::role_type role, LinkStream& stream, Handler&& handler) {
        asio::async_initiate<Handler, void(beast::error_code)>(
            [&stream, role](Finished done) { stream.m_layer->Teardown(role, std::move(done)); }, handler);
    }
    friend void beast_close_socket(LinkStream& stream) { beast::close_socket(stream.Tcp()); }

private:
    // Hands the buffers, as a plain list, and the handler, type-erased, to one of the layer's steps.
    template <class Buffer, class Handler, class Buffers>
    auto Pass(void (Layer::*step)(std::vector<Buffer>, Transferred), const Buffers& buffers, Handler& handler) {
        return asio::async_initiate<Handler, void(beast::error_code, std::size_t)>(
            [this, step](Transferred done, const Buffers& buffers) {
                (m_layer.get()->*step)({asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers)},
                                       std::move(done));
            },
            handler, buffers);
    }

    std::unique_ptr<Layer> m_layer;
};

} // namespace engine::link
