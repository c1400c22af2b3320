// A Socket's answer to a WebSocket upgrade, apart from the rest, as it alone takes as long to build.
#include "tests/support/loopback/SocketParts.h"

namespace tests::loopback {

void Socket::Accept(Done done) {
    m_parts->websocket.async_accept(m_parts->request, std::move(done));
}

} // namespace tests::loopback
