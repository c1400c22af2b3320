#include "startup/launch/Launch.h"

#include "config/loading/ConfigComponent.h"
#include "engine/layout/Prefab.h"
#include "engine/layout/Registry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/resource/PackCheck.h"
#include "framework/ui/UIComponent.h"
#include "startup/assets/AssetObjectComponent.h"
#include "startup/assets/RemoteLoadBundleComponent.h"
#include "startup/assets/SpriteCollection.h"
#include "startup/assets/SpriteCollectionComponent.h"
#include "startup/assets/TextureSetComponent.h"
#include "startup/host/CrossPlatformComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/launch/HotUpdateLoadingForm.h"
#include "startup/launch/ProcedureCheckVersion.h"
#include "startup/launch/ProcedureLoadAssembly.h"
#include "startup/launch/ProcedureUpdateResources.h"
#include "startup/launch/UIDialogForm.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/runtime/AddressableRes.h"
#include "startup/runtime/CameraComponent.h"
#include "startup/runtime/MainThreadDispatcherComponent.h"
#include "startup/runtime/MessengerComponent.h"
#include "startup/runtime/ScaleTimerComponent.h"
#include "startup/runtime/TimerComponent.h"
#include "startup/runtime/TolvLocalizationHelper.h"
#include "startup/update/AssembliesComponent.h"
#include "startup/update/TableConfigComponent.h"
#include "startup/web/FileDownloadComponent.h"
#include "startup/web/TolvWebRequestAgentHelper.h"
#include "ui/widgets/UIButtonSuper.h"

namespace startup {
namespace {

constexpr const char* kBootViewsPath = "Assets/Tolv/AssetsHotfix/BaseAssets/GF/UIInitRootForm.prefab";

void BuildScene(framework::FrameworkOptions options) {
    engine::Node* root = engine::Node::Create(kSceneRootName);
    root->AddComponent<GameEntryMain>();
    framework::Install(*root, options);

    engine::Node::Create("Messenger", root)->AddComponent<MessengerComponent>();
    engine::Node::Create("CrossPlatform", root)->AddComponent<CrossPlatformComponent>();
    engine::Node::Create("TableConfig", root)->AddComponent<TableConfigComponent>();
    engine::Node::Create("Assemblies", root)->AddComponent<AssembliesComponent>();

    TolvWebRequestAgentHelper::Install(*GameEntryMain::WebRequest());
    framework::LocalizationComponent& localization = *GameEntryMain::Localization();
    localization.SetHelper(localization.GetNode()->AddComponent<TolvLocalizationHelper>());

    framework::UIComponent& forms = *GameEntryMain::UI();
    forms.AddUIGroup("Default");
    const auto bootViews = engine::Assets::Load<engine::Prefab>(kBootViewsPath);
    if (!bootViews)
        throw std::runtime_error(std::string("The boot views are missing from the content: ") + kBootViewsPath);
    bootViews->InstantiateInactive(forms.InstanceRoot());
}

} // namespace

void RegisterStartup() {
    engine::RegisterComponents<UIInitRootForm, HotUpdateLoadingForm, UIDialogForm>();
    // What "Customs" is made of.
    engine::RegisterComponents<config::ConfigComponent, CameraComponent, TimerComponent, ScaleTimerComponent,
                               MainThreadDispatcherComponent, TextureSetComponent, SpriteCollectionComponent,
                               AssetObjectComponent, RemoteLoadBundleComponent, FileDownloadManager,
                               FileDownloadComponent>();

    const auto loadNames = [](const std::string&, const std::string& bytes) {
        return std::make_shared<AddressableRes>(bytes);
    };
    engine::Assets::AddLoader(".asset", loadNames, "/AddressableRes/");
    framework::PackCheck::Add(
        ".asset", [](const std::string&, std::string_view bytes) { AddressableRes{bytes}; }, "/AddressableRes/");
    framework::PackCheck::Add(
        ".asset", [](const std::string&, std::string_view list) { SpriteCollection::Paths(list); },
        "/AtlasCollection/");

    Assemblies::Define(Assemblies::kStartUp)
        .AddProcedures<ProcedureLauncher, ProcedureSplash, ProcedureInitResources, ProcedureCheckVersion,
                       ProcedureUpdateResources, ProcedureLoadAssembly>("Main.Runtime.Procedure");
}

void Launch(framework::FrameworkOptions options) {
    BuildScene(options);

    framework::Procedures procedures;
    for (const RuntimeType* type : TypeUtils::GetRuntimeTypeNames(typeid(ProcedureBase), {}))
        procedures.push_back(std::static_pointer_cast<ProcedureBase>(type->Create()));
    GameEntryMain::Procedure()->Initialize(procedures);
    GameEntryMain::Procedure()->StartProcedure<ProcedureLauncher>();
}

} // namespace startup
