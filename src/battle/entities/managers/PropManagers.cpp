/*
 * Shows plain props at a spawn record's position. The guide manager keeps ids instead of pointers
 * and looks each one up as the hero marches, so a hint can be listed before its entity exists.
 */
#include "battle/entities/managers/PropManagers.h"

#include "battle/entities/base/CustomEntityLogicBase.h"
#include "battle/rules/data/SpawnObject.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/BattleConstants.h"
#include "startup/runtime/EntityComponentExtension.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;

int ShowProp(const std::string& assetName, const SpawnObject& where) {
    const auto data = CustomEntityDataBase::Create(assetName);
    data->Position = {where.PositionX, where.PositionY, 0};
    startup::EntityComponentExtension::ShowEntity<CustomEntityLogicBase>(EntityGroup::Effect, data);
    // The id comes from the data, so it is known without waiting for the show.
    return data->Id();
}

} // namespace

void FinishLineManager::Spawn(const std::shared_ptr<SpawnObject>& spawnObject) {
    if (spawnObject->Type == SpawnObjectType::FinishLine) ShowProp(EntityAsset::FinishLine, *spawnObject);
}

void GuideEntityManager::Spawn(const std::shared_ptr<SpawnObject>& spawnObject) {
    if (const auto* detail = spawnObject->DetailAs<SpawnGuideDetail>())
        _guideEntityIdList.push_back(ShowProp(detail->AssetPath, *spawnObject));
}

void GuideEntityManager::OnPlayerMarching(float playerY) {
    std::erase_if(_guideEntityIdList, [playerY](int id) {
        startup::EntityLogicBase* prop = startup::EntityComponentExtension::GetGameEntity(id);
        // An id without an entity stays listed, as it may still be loading. A hint at y 10 closes
        // once the hero reaches 10 + RecycleDistance.
        if (!prop || playerY - prop->GetNode()->Position().y < SpawnGrid::RecycleDistance) return false;
        prop->Close();
        return true;
    });
}

} // namespace battle
