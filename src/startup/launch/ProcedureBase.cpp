#include "startup/launch/ProcedureBase.h"

#include "base/Context.h"
#include "framework/BaseComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/sound/SoundComponent.h"
#include "startup/launch/GameEntryMain.h"

namespace startup {
namespace {

struct LastProcedure {
    std::optional<std::type_index> m_LastProcedure;
    base::Ref<ProcedureFsm> m_ProcedureOwner;
};

} // namespace

void ProcedureBase::ChangeStateByType(ProcedureFsm& fsm, std::type_index stateType) {
    fsm.ChangeState(stateType);
}

void ProcedureBase::UnloadAllScene() {
    framework::SceneComponent& scenes = *GameEntryMain::Scene();
    const std::vector<std::string> unloading = scenes.GetUnloadingSceneAssetNames();
    for (const std::string& name : scenes.GetLoadedSceneAssetNames())
        if (std::ranges::count(unloading, name) == 0) scenes.UnloadScene(name);
}

void ProcedureBase::UnloadAllResources(bool releaseUnusedResources) {
    UnloadAllScene();
    GameEntryMain::Sound()->StopAllLoadingSounds();
    GameEntryMain::Sound()->StopAllLoadedSounds();
    GameEntryMain::Entity()->HideAllLoadedEntities();
    GameEntryMain::Entity()->HideAllLoadingEntities();
    if (releaseUnusedResources) {
        GameEntryMain::ObjectPool()->ReleaseAllUnused();
        GameEntryMain::Resource()->ForceUnloadUnusedAssets();
    }
    GameEntryMain::Base()->ResetNormalGameSpeed();
}

void ProcedureBase::OnEnter(ProcedureFsm& procedureOwner) {
    framework::Procedure::OnEnter(procedureOwner);
    m_ProcedureOwner = &procedureOwner;
}

void ProcedureComponentExtension::SetLastProcedure(ProcedureFsm& procedureOwner, const ProcedureBase& procedureBase) {
    base::Static<LastProcedure>() = {typeid(procedureBase), &procedureOwner};
}

std::optional<std::type_index> ProcedureComponentExtension::GetLastProcedure() {
    return base::Static<LastProcedure>().m_LastProcedure;
}

ProcedureFsm* ProcedureComponentExtension::GetLastProcedureFsm() {
    return base::Static<LastProcedure>().m_ProcedureOwner;
}

} // namespace startup
