// The client's one transport. It is polled in the engine's network phase, which is when requests complete and sockets
// raise their events. Real sockets are used unless something else is installed before the first request.
#pragma once

#include "base/Delegate.h"
#include "engine/net/Transport.h"

namespace engine {

class Network {
public:
    static void Install(std::unique_ptr<Transport> transport);
    static Transport& GetTransport();
    static bool IsReachable() { return GetTransport().IsReachable(); }

    // Raised after each poll.
    static base::Event<>& Polled();
};

} // namespace engine
