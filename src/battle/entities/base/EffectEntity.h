// A spark, a puff of dust, the glow of a buff: an entity that is only there to be seen. EffectManager spawns them.
#pragma once

#include "battle/entities/base/CustomEntityLogicBase.h"

namespace battle {

enum class EffectLifeTimeType { Explicit, Permanent, ReadFromAnimator, ReadFromSkeleton };

class EffectEntityData : public CustomEntityDataBase {
public:
    static std::shared_ptr<EffectEntityData> Create(std::string assetName);

    EffectLifeTimeType LifeTimeType = EffectLifeTimeType::Explicit;
    float LifeTime = -1;
    float ScaleSize = 0; // 0 or less is 1.
};

class EffectEntityLogic : public CustomEntityLogicBase {
protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;

private:
    float LifeTimeOf(const EffectEntityData& data) const;
};

} // namespace battle
