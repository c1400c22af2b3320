// Writing one WebSocket message.
#include "engine/net/link/LinkState.h"

namespace engine {

// The buffer only points into `message` and copies nothing. Frames go out as text, the stream's
// default.
void WebSocketLink::Write(const std::string& message, Done done) {
    m_state->socket.async_write(link::asio::buffer(message),
                                [done](link::beast::error_code error, std::size_t) { done(error); });
}

} // namespace engine
