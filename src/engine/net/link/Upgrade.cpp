// The WebSocket's handshake, which ends opening a link, and what a link's errors mean.
#include "engine/net/WebSocket.h"
#include "engine/net/link/LinkState.h"

#include <fmt/format.h>

namespace engine {

namespace link {

void Upgrade(WebSocketLink::State& state, WebSocketLink::Done done) {
    // The WebSocket stream keeps its own timeouts from here on; the TCP deadline left running
    // would cut off a healthy connection.
    state.socket.next_layer().Tcp().expires_never();
    // The `true` turns on pings: with an idle timeout of 60 seconds, one goes out after 30 quiet
    // ones.
    state.socket.set_option(beast::websocket::stream_base::timeout{kConnectTimeout, kIdleTimeout, true});
    state.socket.read_message_max(WebSocket::kLongestMessage);
    state.socket.async_handshake(state.answer, state.host + ":" + state.port, state.target, std::move(done));
}

} // namespace link

std::string WebSocketLink::Explain(const boost::system::error_code& error) {
    std::string words = error.message();
    if (error == link::beast::websocket::error::upgrade_declined && m_state->answer.result_int() != 0)
        words += fmt::format(": the server answered {} {}", m_state->answer.result_int(),
                             std::string_view(m_state->answer.reason()));
    // Empty over plain TCP and for an accepted certificate, so other errors keep their own words.
    if (const std::string refusal = m_state->socket.next_layer().Carrier().Refusal(); !refusal.empty())
        words += ": " + refusal;
    return words;
}

} // namespace engine
