/*
 * Gives callers the shared components through plain functions, so that a forward declaration of
 * the class is enough for them. Each accessor passes on to Find, which remembers what it found,
 * while CreateNodeFor serves Get when a component has to be made.
 */
#include "shell/registry/CustomGameEntry.h"

#include "base/Any.h"
#include "platform/sdk/SDKManager.h"
#include "server/commands/WebApi.h"
#include "server/transport/HttpRequestManager.h"
#include "shell/managers/AntiAddictionManager.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/GameConfig.h"

#include <boost/core/demangle.hpp>

namespace shell::CustomGameEntry {

platform::SDKManager* SDKManager() {
    return Find<platform::SDKManager>();
}

shell::GameConfig* GameConfig() {
    return Find<shell::GameConfig>();
}

server::HttpRequestManager* HttpRequestManager() {
    return Find<server::HttpRequestManager>();
}

server::WebApi* WebApi() {
    return Find<server::WebApi>();
}

shell::LoginManager* LoginManager() {
    return Find<shell::LoginManager>();
}

shell::AntiAddictionManager* AntiAddictionManager() {
    return Find<shell::AntiAddictionManager>();
}

// Named in full, namespace and all, so that two components of the same short name stay apart in the tree.
engine::Node* detail::CreateNodeFor(const std::type_info& type) {
    // The new node becomes a sibling of GameConfig's. Before the scene holds a GameConfig there is
    // no such parent, and null is passed instead.
    const shell::GameConfig* config = GameConfig();
    return engine::Node::Create(boost::core::demangle(type.name()), config ? config->GetNode()->Parent() : nullptr);
}

} // namespace shell::CustomGameEntry
