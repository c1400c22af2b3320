// Reading one WebSocket message.
#include "engine/net/link/LinkState.h"

#include <boost/beast/core/buffers_to_string.hpp>

namespace engine {

// Beast appends to the buffer, so it is emptied after each message, and before the callback, which
// may start the next read into it.
void WebSocketLink::Read(Received received) {
    State& state = *m_state;
    state.socket.async_read(state.received, [&state, received](link::beast::error_code error, std::size_t) {
        if (error) return received(error, {});
        std::string message = link::beast::buffers_to_string(state.received.data());
        state.received.clear();
        received(error, std::move(message));
    });
}

} // namespace engine
