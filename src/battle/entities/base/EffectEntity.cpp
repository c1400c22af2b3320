/*
 * Shows an effect and decides how long it stays. Each showing resets the scale, takes a lifetime
 * from the data or from the animation found among the entity's nodes, and adds one behaviour that
 * hides the entity when that time is over and another that scales it. A lookup that finds no
 * length gives -1, which the caller treats like any other length of 0 or less.
 */
#include "battle/entities/base/EffectEntity.h"

#include "base/Format.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "battle/entities/base/RenderBehaviours.h"
#include "engine/animation/Animator.h"
#include "shell/constants/BattleConstants.h"
#include "shell/util/AnimationUtil.h"
#include "startup/runtime/Logger.h"

namespace battle {

using startup::Logger;

std::shared_ptr<EffectEntityData> EffectEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<EffectEntityData>(std::move(assetName));
}

void EffectEntityLogic::OnInit(const base::Any& userData) {
    CustomEntityLogicBase::OnInit(userData);
    SetSortingGroup(shell::BusinessConstants::RenderOrder::Effect);
}

void EffectEntityLogic::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    GetNode()->SetLocalScale(1); // Not the last showing's.
    const auto data = userData.Shared<EffectEntityData>();
    // A permanent effect leaves here too, so its ScaleSize is never read.
    if (!data || data->LifeTimeType == EffectLifeTimeType::Permanent) return;

    const float lifeTime = LifeTimeOf(*data);
    // Without a usable length neither behaviour is added, and the effect stays until something
    // else hides it.
    if (lifeTime <= 0) return Logger::Error(base::Format("Invalid Lifecycle:{0}", lifeTime));
    LifeTimeBehaviourExt::AddLifeTimeBehaviour(this, lifeTime);
    AddBehaviour<ScaleOnceBehaviour>(0.1f, data->ScaleSize > 0 ? data->ScaleSize : 1.0f, 0.0f);
}

float EffectEntityLogic::LifeTimeOf(const EffectEntityData& data) const {
    if (data.LifeTimeType == EffectLifeTimeType::Explicit) return data.LifeTime;
    const auto* animator = GetComponentInChildren<engine::Animator>();
    if (data.LifeTimeType == EffectLifeTimeType::ReadFromSkeleton)
        return shell::Util::GetSkeletonDefaultAnimationLength(animator);
    if (data.LifeTimeType != EffectLifeTimeType::ReadFromAnimator) return -1;

    if (animator && animator->FirstClip()) return animator->FirstClip()->length;
    Logger::Error(animator ? "Animator组件中，无法获取有效的动画片段" : "Animator组件不存在，无法获取生命周期");
    return -1;
}

} // namespace battle
