// What a loopback connection's two kinds share: reading, writing, the WebSocket's teardown and closing, passed to the
// stream that `Inner` is. Each kind is made over it in a file of its own, so that each file builds only its own.
#pragma once

#include "tests/support/loopback/Stream.h"

#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include <span>
#include <utility>

namespace tests::loopback {

template <class Inner>
class StreamOver : public Stream {
public:
    template <class... Args>
    explicit StreamOver(Args&&... args) : m_inner(std::forward<Args>(args)...) {}

    executor_type get_executor() final { return m_inner.get_executor(); }
    void Close() final { boost::beast::close_socket(boost::beast::get_lowest_layer(m_inner)); }

protected:
    Inner m_inner;

private:
    void ReadSome(boost::asio::mutable_buffer into, Transferred done) final {
        m_inner.async_read_some(into, std::move(done));
    }
    void WriteSome(std::size_t count, Transferred done) final {
        m_inner.async_write_some(std::span(m_writing.data(), count), std::move(done));
    }
    void Teardown(boost::beast::role_type role, Done done) final {
        // The socket's own teardown, or the one beside the TLS stream, whichever fits.
        using boost::beast::websocket::async_teardown;
        async_teardown(role, m_inner, OnOwnExecutor(std::move(done)));
    }
};

} // namespace tests::loopback
