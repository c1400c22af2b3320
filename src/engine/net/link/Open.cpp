// Making a link, and opening it up to the WebSocket's handshake: the lookup, the connection and TLS's handshake.
#include "engine/net/Url.h"
#include "engine/net/link/LinkState.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/trim.hpp>

namespace engine {

using namespace link;
using asio::ip::tcp;

// A null `tls` picks the plain layer. For "[::1]" the name looked up is "::1", while the host
// stays as written.
WebSocketLink::WebSocketLink(asio::io_context& io, const Url& url, asio::ssl::context* tls)
    : m_state(new State{.host = url.host,
                        .port = url.port,
                        .target = url.target,
                        .name = boost::trim_copy_if(url.host, boost::is_any_of("[]")),
                        .resolver = tcp::resolver(io),
                        .socket = beast::websocket::stream<LinkStream>(tls ? MakeTlsLayer(io, *tls) : MakeTcpLayer(io)),
                        .received = {},
                        .answer = {}}) {}

// Defaulted here because unique_ptr needs the whole of State to delete it, and the header only
// declares it.
WebSocketLink::~WebSocketLink() = default;

// Each step starts the next from its own callback, and the first error ends the chain by going
// straight to `done`.
void WebSocketLink::Open(Done done) {
    State& state = *m_state;
    state.resolver.async_resolve(
        state.name, state.port, [&state, done](beast::error_code error, const tcp::resolver::results_type& addresses) {
            if (error) return done(error);
            // One deadline runs on through the connection and TLS's handshake, until Upgrade lifts
            // it.
            state.socket.next_layer().Tcp().expires_after(kConnectTimeout);
            state.socket.next_layer().Tcp().async_connect(
                addresses, [&state, done](beast::error_code error, const tcp::endpoint&) {
                    if (error) return done(error);
                    state.socket.next_layer().Carrier().Secure(state.name, [&state, done](beast::error_code error) {
                        if (error) return done(error);
                        Upgrade(state, done);
                    });
                });
        });
}

// Either the lookup or a socket operation may be pending, so both are ended; their callbacks still
// run, with an error.
void WebSocketLink::Stop() {
    m_state->resolver.cancel();
    m_state->socket.next_layer().Tcp().close();
}

} // namespace engine
