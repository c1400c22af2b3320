/*
 * Registers the game's modules and then starts a run from the command line's options. RegisterGame
 * fills the registries; Launch sets up logging and the launch options, calls the start-up module,
 * and last creates the services around the SDK that the options choose. No state is kept here: it
 * lives in the modules that are called.
 */
#include "app/Wiring.h"

#include "app/Options.h"
#include "battle/entities/Register.h"
#include "battle/rules/Register.h"
#include "battle/ui/Register.h"
#include "desktop/DesktopHost.h"
#include "platform/android/AndroidSDK.h"
#include "platform/variants/EditorSDK.h"
#include "screens/character/Register.h"
#include "screens/hall/Register.h"
#include "screens/shop/Register.h"
#include "screens/social/Register.h"
#include "shell/Shell.h"
#include "shell/managers/LoginManager.h"
#include "startup/launch/AppMain.h"
#include "startup/launch/Assembly.h"
#include "startup/launch/Launch.h"
#include "startup/launch/LaunchOptions.h"
#include "startup/runtime/LogOutput.h"
#include "startup/runtime/Logger.h"
#include "ui/Register.h"

namespace app {
namespace {

constexpr std::size_t kAccountMarkLength = 8;

// The logic modules that content/settings/TolvHotCodeSettings.json names.
void DefineModules() {
    startup::Assemblies::Define("HotfixFramework.Runtime")
        .Types.push_back({.FullName = "AppMain", .StaticMethods = {{"Entrance", startup::AppMain::Entrance}}});
    startup::Assemblies::Define("HotfixBusiness");
}

void CreateServices(const Options& options) {
    shell::GameSettings settings = shell::GameSettings::Packed();
    // With no server named, the addresses in the packed settings stand.
    if (!options.server.empty()) settings.UseServer(options.server);
    // Each home offers an account of its own, so that two games that share a server are two players.
    settings.DefaultAccount += "-" + shell::LoginManager::DeviceKey().substr(0, kAccountMarkLength);
    // Plain returns here, so only the publisher's route hands the restart callback to DesktopHost,
    // and does so before it makes its SDK.
    if (options.sdk == Sdk::Plain)
        return shell::CreateServices(settings, std::make_unique<platform::EditorSDK>(), shell::ClientType::Test);
    desktop::DesktopHost::Install(options.restart);
    shell::CreateServices(settings, std::make_unique<platform::AndroidSDK>());
}

} // namespace

void RegisterGame() {
    ui::RegisterUI();
    startup::RegisterStartup();
    DefineModules();
    shell::RegisterShell();
    battle::RegisterBattleRules();
    battle::RegisterEntities();
    battle::RegisterBattleUI();
    screens::RegisterHallScreens();
    screens::RegisterShopScreens();
    screens::RegisterSocialScreens();
    screens::RegisterCharacterScreens();
    desktop::RegisterDesktop();
}

void Launch(const Options& options) {
    // The sink comes first so that what the later steps log can reach logs/client.log under the
    // home folder.
    base::SetLogSink(startup::LogOutput::MakeSink(options.home / "logs/client.log"));
    startup::TolvLogHelper::Install();
    startup::LaunchOptions::Current() = {.platform = options.platform, .contentServer = options.server};

    using framework::ResourceMode;
    // Editor sets editorResources and leaves the mode at Package; Package gives false and Package;
    // Updatable gives false and Updatable.
    startup::Launch(
        {.editorResources = options.resources == Resources::Editor,
         .resourceMode = options.resources == Resources::Updatable ? ResourceMode::Updatable : ResourceMode::Package});
    CreateServices(options);
}

} // namespace app
