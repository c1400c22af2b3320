// The WebSocket's closing handshake.
#include "engine/net/link/LinkState.h"

namespace engine {

void WebSocketLink::Close(Done done) {
    m_state->socket.async_close(link::beast::websocket::close_code::normal, done);
}

} // namespace engine
