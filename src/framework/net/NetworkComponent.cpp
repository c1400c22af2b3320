/*
 * Passes the question on to the engine and keeps no state.
 */
#include "framework/net/NetworkComponent.h"

#include "engine/net/Network.h"

namespace framework {

bool NetworkComponent::IsReachable() const {
    return engine::Network::IsReachable();
}

} // namespace framework
