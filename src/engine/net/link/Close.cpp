// The WebSocket's closing handshake.
#include "engine/net/link/LinkState.h"

namespace engine {

void WebSocketLink::Close(bool leaving, Done done) {
    using link::beast::websocket::close_code;
    m_state->socket.async_close(leaving ? close_code::going_away : close_code::normal, done);
}

} // namespace engine
