/*
 * Registers the shell's layout components and procedures, then builds the long-lived services: the
 * two that need constructor arguments go on child nodes of Services, the others come from
 * CustomGameEntry.
 */
#include "shell/Shell.h"

#include "engine/layout/Registry.h"
#include "platform/sdk/SDKManager.h"
#include "server/commands/WebApi.h"
#include "server/routing/DataContainer.h"
#include "shell/managers/AntiAddictionManager.h"
#include "shell/managers/LoginManager.h"
#include "shell/managers/SoundManager.h"
#include "shell/procedures/ProcedureLogin.h"
#include "shell/procedures/ProcedurePreload.h"
#include "shell/procedures/ProcedureSDKInit.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/SceneVisuals.h"
#include "startup/launch/Assembly.h"

namespace shell {

void RegisterShell() {
    engine::RegisterComponents<ShadowCreator, SelectByMaterial>();
    startup::Assemblies::Define("HotfixBusiness")
        .AddProcedures<ProcedurePreload, ProcedureSDKInit, ProcedureLogin>("HotfixBusiness.Procedure");
}

void CreateServices(GameSettings settings, std::unique_ptr<platform::SDKBase> sdk, ClientType channel) {
    using CustomGameEntry::Get;
    engine::Node* services = engine::Node::Create("Services");
    // The channel is set before the SDK manager is added, so code that runs from there on can
    // already read it. `settings` is moved from and must not be used below.
    engine::Node::Create("GameConfig", services)->AddComponent<GameConfig>(std::move(settings))->CurrentChannel =
        channel;
    engine::Node::Create("SDKManager", services)->AddComponent<platform::SDKManager>(std::move(sdk));
    // The results are dropped, since these calls are made to bring the components into being.
    Get<server::HttpRequestManager>();
    Get<server::WebApi>();
    Get<server::DataContainer>();
    Get<LoginManager>();
    Get<AntiAddictionManager>();
    Get<SoundManager>();
}

} // namespace shell
