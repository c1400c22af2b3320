// An accepted connection's bytes, plain or under TLS, behind one type that is no template. Beast's HTTP and WebSocket
// operations over it are then compiled once for both kinds of connection rather than once for each, and what is
// particular to TLS is compiled in a file of its own. It meets Asio's stream requirements, with Beast's teardown and
// close found beside it; the LoopbackServer's Socket owns it.
#pragma once

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/role.hpp>

#include <array>
#include <memory>

namespace boost::asio::ssl {
class context;
}

namespace tests::loopback {

class Stream {
public:
    using executor_type = boost::asio::any_io_executor;
    using Done = boost::asio::any_completion_handler<void(boost::system::error_code)>;
    using Transferred = boost::asio::any_completion_handler<void(boost::system::error_code, std::size_t)>;

    static std::unique_ptr<Stream> Plain(boost::asio::ip::tcp::socket socket);
    // Speaks as the server, under the context's certificate.
    static std::unique_ptr<Stream> Secure(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls);
    virtual ~Stream() = default;

    virtual executor_type get_executor() = 0;
    // TLS's handshake; a plain stream is done at once.
    virtual void Handshake(Done done) = 0;
    // The lowest socket, closed without a word.
    virtual void Close() = 0;

    // Reads into the first buffer that has room, which the requirements allow.
    template <class Buffers, class Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler) {
        return boost::asio::async_initiate<Handler, void(boost::system::error_code, std::size_t)>(
            [this](Transferred done, const Buffers& into) { ReadSome(FirstWithRoom(into), std::move(done)); }, handler,
            buffers);
    }

    // Writes from the first few buffers, which may be fewer than all. They are handed on together, so that a TLS
    // stream still puts small ones into one record.
    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler) {
        return boost::asio::async_initiate<Handler, void(boost::system::error_code, std::size_t)>(
            [this](Transferred done, const Buffers& from) {
                std::size_t count = 0;
                for (auto buffer = boost::asio::buffer_sequence_begin(from);
                     buffer != boost::asio::buffer_sequence_end(from) && count < m_writing.size(); ++buffer)
                    m_writing[count++] = *buffer;
                WriteSome(count, std::move(done));
            },
            handler, buffers);
    }

    // Beast's WebSocket closes the connection through these.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type role, Stream& stream, Handler&& handler) {
        stream.Teardown(role, Done(std::forward<Handler>(handler)));
    }
    friend void beast_close_socket(Stream& stream) { stream.Close(); }

protected:
    virtual void ReadSome(boost::asio::mutable_buffer into, Transferred done) = 0;
    // Writes from the first `count` of `m_writing`, which stay as they are until `done`.
    virtual void WriteSome(std::size_t count, Transferred done) = 0;
    virtual void Teardown(boost::beast::role_type role, Done done) = 0;

    // A type-erased handler's own executor cannot be asked never to block, which the teardown needs when it posts; the
    // handler's work belongs on this stream's executor in any case.
    auto OnOwnExecutor(Done done) { return boost::asio::bind_executor(get_executor(), std::move(done)); }

    std::array<boost::asio::const_buffer, 16> m_writing;

private:
    template <class Buffers>
    static boost::asio::mutable_buffer FirstWithRoom(const Buffers& buffers) {
        for (auto buffer = boost::asio::buffer_sequence_begin(buffers);
             buffer != boost::asio::buffer_sequence_end(buffers); ++buffer)
            if (boost::asio::mutable_buffer(*buffer).size() > 0) return *buffer;
        return {};
    }
};

} // namespace tests::loopback
