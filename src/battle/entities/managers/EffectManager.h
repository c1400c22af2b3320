// Spawns effects, and hides those that do not end by themselves.
#pragma once

#include "battle/entities/base/EffectEntity.h"
#include "battle/entities/managers/IEntityManagerLite.h"

#include <limits>

namespace battle {

class EffectManager : public IEntityManagerLite {
public:
    // The life time of an effect that only ends with its parent or by HideEffect.
    static constexpr float kEndless = std::numeric_limits<float>::max();

    // These answer the effect's entity id. With a parent above 0 the effect rides on it and the position is local.
    int SpawnEffectByAssetName(const std::string& assetName, base::Vec3 position, EffectLifeTimeType lifeTimeType,
                               float lifeTime, float scale, int parentEntityId);
    int SpawnEffectByAssetName(const std::string& assetName, base::Vec3 position, EffectLifeTimeType lifeTimeType,
                               float scale = 1, int parentEntityId = 0);
    int SpawnEffectByAssetName(const std::string& assetName, base::Vec3 position, float lifeTime, float scale = 1,
                               int parentEntityId = 0);

    // By TbEntity row; nothing without one. A negative life time means the row's.
    void SpawnEffectByAssetId(int assetId, base::Vec3 position, float lifeTime = -1, float scale = 1);
    void SpawnEffectByAssetId(int assetId, base::Vec3 position, EffectLifeTimeType lifeTimeType, float scale = 1,
                              int parentEntityId = 0);

    void HideEffect(int effectId);

    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
};

} // namespace battle
