#include "startup/launch/AppMain.h"

#include "base/Context.h"
#include "engine/layout/Prefab.h"
#include "engine/scene/Scene.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "startup/launch/Assembly.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/Launch.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/runtime/AddressableRes.h"
#include "startup/runtime/Logger.h"
#include "ui/catalogue/ConstantUI.h"
#include "ui/form/TolvUIHelpers.h"
#include "ui/form/UIRoot.h"

namespace startup {
namespace {

constexpr const char* kCustomsPath = "Assets/Tolv/AssetsHotfix/BaseAssets/GF/Customs.prefab";
constexpr const char* m_EntranceProcedureTypeName = "HotfixBusiness.Procedure.ProcedurePreload";

struct HandOver {
    std::shared_ptr<AddressableRes> _addressableRes;
    AssemblyList m_HotfixAssemblys;
};

HandOver& State() {
    return base::Static<HandOver>();
}

void Load(const std::string& path, void (*onLoaded)(const engine::Asset&)) {
    GameEntry::Resource()->LoadAsset(
        path, {[onLoaded](const std::string&, const engine::Asset& asset, float, const base::Any&) { onLoaded(asset); },
               [](const std::string&, framework::LoadResourceStatus, const std::string& errorMessage,
                  const base::Any&) { throw std::runtime_error(errorMessage); }});
}

void OnCustomsLoaded(const engine::Asset& asset) {
    engine::Node& root = base::Deref(engine::Scene::Find(kSceneRootName));
    if (root.Find("Customs")) return GameEntry::Resource()->UnloadAsset(asset);

    engine::Node* customs = base::Deref(asset.As<engine::Prefab>()).Instantiate(&root);
    customs->SetName("Customs");
    customs->SetPosition(base::Vec3(0));
    GameEntry::ResetProcedure();
    GameEntry::ResetUIFormHelper();
}

// Entrance asks for the table on every frame; only the first answer counts.
void OnNameTableLoaded(const engine::Asset& asset) {
    if (State()._addressableRes) return GameEntry::Resource()->UnloadAsset(asset);
    State()._addressableRes = asset.As<AddressableRes>();
    if (!State()._addressableRes) throw std::runtime_error("The table of asset names is invalid.");
    Load(kCustomsPath, OnCustomsLoaded);
}

TypeUtils::TypeList ProcedureTypes() {
    const AssemblyList* modules = GameEntry::GetHotfixAssemblys();
    return modules ? TypeUtils::GetRuntimeTypeNames(typeid(ProcedureBase), *modules) : TypeUtils::TypeList();
}

std::shared_ptr<ProcedureBase> CreateProcedure(const RuntimeType& type) {
    auto procedure = std::dynamic_pointer_cast<ProcedureBase>(type.Create());
    if (!procedure) Logger::Error("Can not create procedure instance '" + type.FullName + "'.");
    return procedure;
}

} // namespace

void AppMain::Entrance(const std::vector<base::Any>& objects) {
    base::Deref(ui::UIExtension::TolvUIInitRootForm()).OnOpenLoadingForm(true);
    GameEntry::Entrance(objects);
}

const AddressableRes* GameEntry::AddressableRes() {
    return State()._addressableRes.get();
}

void GameEntry::Entrance(const std::vector<base::Any>& objects) {
    State().m_HotfixAssemblys =
        !objects.empty() && objects.front().HasValue() ? objects.front().As<AssemblyList>() : AssemblyList();
    Load(engine::kNameTablePath, OnNameTableLoaded);
}

const AssemblyList* GameEntry::GetHotfixAssemblys() {
    return State().m_HotfixAssemblys.empty() ? nullptr : &State().m_HotfixAssemblys;
}

void GameEntry::AddHotfixAssemblys(const Assembly* module) {
    if (std::ranges::count(State().m_HotfixAssemblys, module) == 0) State().m_HotfixAssemblys.push_back(module);
}

std::vector<std::shared_ptr<ProcedureBase>> GameEntry::GetProcedures() {
    std::vector<std::shared_ptr<ProcedureBase>> procedures;
    for (const RuntimeType* type : ProcedureTypes())
        procedures.push_back(CreateProcedure(*type));
    return procedures;
}

std::shared_ptr<ProcedureBase> GameEntry::GetProcedureByName(const std::string& procedureName) {
    for (const RuntimeType* type : ProcedureTypes())
        if (type->FullName == procedureName) return CreateProcedure(*type);
    return nullptr;
}

void GameEntry::ResetProcedure() {
    ResetProcedure(m_EntranceProcedureTypeName);
}

void GameEntry::ResetProcedure(const std::string& procedureName) {
    Fsm()->DestroyFsm(Procedure()->GetFsm());
    const auto procedures = GetProcedures();
    if (procedures.empty()) return Logger::Error("Procedures is invalid.");
    const std::shared_ptr<ProcedureBase> entrance = GetProcedureByName(procedureName);
    if (!entrance) return Logger::Error("Entrance procedure is invalid.");

    Procedure()->Initialize({procedures.begin(), procedures.end()});
    const ProcedureBase& first = *entrance;
    Procedure()->StartProcedure(typeid(first));
}

void GameEntry::ResetUIFormHelper() {
    if (!UI()) return Logger::Fatal("UI manager is invalid.");
    const engine::Node* defaultHelper = engine::Scene::Find("UI Form Helper");
    if (!defaultHelper) return Logger::Error("Can not create UI form helper.");

    engine::Node* node = engine::Node::Create("UI Form Helper Custom", defaultHelper->Parent());
    node->SetAsFirstSibling();
    UI()->SetUIFormHelper(node->AddComponent<ui::TolvUIFormHelper>());
    for (const auto& [group, depth] : ui::ConstantUI::UIGroups)
        ui::UIExtension::AddUIGroup(base::EnumName(group), depth, false);
}

} // namespace startup
