/*
 * Builds the data for an effect, asks for it to be shown in the Effect group and answers its id.
 * All the spawning overloads end in the first SpawnEffectByAssetName, which alone fills in the
 * data; those that take an asset id look up the TbEntity row for the asset name first. Nothing is
 * stored here, so a caller that wants to end an effect early keeps the id for HideEffect.
 */
#include "battle/entities/managers/EffectManager.h"

#include "config/content/EntityTables.h"
#include "config/loading/GameTables.h"
#include "shell/constants/AssetNames.h"
#include "startup/runtime/EntityComponentExtension.h"

namespace battle {

int EffectManager::SpawnEffectByAssetName(const std::string& assetName, base::Vec3 position,
                                          EffectLifeTimeType lifeTimeType, float lifeTime, float scale,
                                          int parentEntityId) {
    const auto data = EffectEntityData::Create(assetName);
    data->LifeTimeType = lifeTimeType;
    data->Position = position;
    data->LifeTime = lifeTime;
    data->ScaleSize = scale;
    if (parentEntityId > 0) data->SetParentEntityId(parentEntityId);
    startup::EntityComponentExtension::ShowEntity<EffectEntityLogic>(shell::BusinessConstants::EntityGroup::Effect,
                                                                     data);
    return data->Id();
}

int EffectManager::SpawnEffectByAssetName(const std::string& assetName, base::Vec3 position,
                                          EffectLifeTimeType lifeTimeType, float scale, int parentEntityId) {
    // The -1 only fills the life time slot, as the caller chose a type without giving a time.
    return SpawnEffectByAssetName(assetName, position, lifeTimeType, -1, scale, parentEntityId);
}

int EffectManager::SpawnEffectByAssetName(const std::string& assetName, base::Vec3 position, float lifeTime,
                                          float scale, int parentEntityId) {
    return SpawnEffectByAssetName(assetName, position, EffectLifeTimeType::Explicit, lifeTime, scale, parentEntityId);
}

void EffectManager::SpawnEffectByAssetId(int assetId, base::Vec3 position, float lifeTime, float scale) {
    // Only a negative time is replaced: with 2 in the row, -1 becomes 2, while 0 stays 0 and
    // kEndless passes through.
    if (const config::EntityConfig* row = config::Tb().TbEntity->GetOrDefault(assetId))
        SpawnEffectByAssetName(row->AssetName, position, lifeTime < 0 ? row->LifeTime : lifeTime, scale);
}

void EffectManager::SpawnEffectByAssetId(int assetId, base::Vec3 position, EffectLifeTimeType lifeTimeType, float scale,
                                         int parentEntityId) {
    if (const config::EntityConfig* row = config::Tb().TbEntity->GetOrDefault(assetId))
        SpawnEffectByAssetName(row->AssetName, position, lifeTimeType, scale, parentEntityId);
}

// The framework knows every shown effect by its id, so there is no need to track them here.
void EffectManager::HideEffect(int effectId) {
    // The cast gives null for a null pointer or another kind of entity, so such an id is ignored.
    if (auto* effect = dynamic_cast<EffectEntityLogic*>(startup::EntityComponentExtension::GetGameEntity(effectId)))
        effect->Close();
}

bool EffectManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    return dynamic_cast<const EffectEntityLogic*>(&logic);
}

} // namespace battle
