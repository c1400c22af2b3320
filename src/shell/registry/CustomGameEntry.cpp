#include "shell/registry/CustomGameEntry.h"

#include "base/Any.h"
#include "platform/sdk/SDKManager.h"
#include "server/commands/WebApi.h"
#include "server/transport/HttpRequestManager.h"
#include "shell/managers/AntiAddictionManager.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/GameConfig.h"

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

engine::Node* detail::CreateNodeFor(const std::type_info& type) {
    const shell::GameConfig* config = GameConfig();
    return engine::Node::Create(base::TypeName(type), config ? config->GetNode()->Parent() : nullptr);
}

} // namespace shell::CustomGameEntry
