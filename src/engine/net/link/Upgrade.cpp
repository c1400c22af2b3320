// The WebSocket's handshake, which ends opening a link.
#include "engine/net/link/LinkState.h"

namespace engine::link {

void Upgrade(WebSocketLink::State& state, WebSocketLink::Done done) {
    state.socket.next_layer().Tcp().expires_never();
    state.socket.set_option(beast::websocket::stream_base::timeout{kConnectTimeout, kIdleTimeout, true});
    state.socket.async_handshake(state.host + ":" + state.port, state.target, std::move(done));
}

} // namespace engine::link
