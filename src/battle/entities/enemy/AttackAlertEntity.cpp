/*
 * Fits a warning picture to the area of a coming blow and times its animation to the blow. The
 * picture is measured once on init, and each show derives scale, turn and speed afresh from the
 * data.
 */
#include "battle/entities/enemy/AttackAlertEntity.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/constants/BattleConstants.h"
#include "shell/util/SceneUtil.h"

namespace battle {

std::shared_ptr<AttackAlertEntityData> AttackAlertEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<AttackAlertEntityData>(std::move(assetName));
}

void AttackAlertEntityLogic::OnInit(const base::Any& userData) {
    CustomEntityLogicBase::OnInit(userData);
    const engine::Node& area = *GetNode()->Child(0);
    _animator = area.GetComponent<engine::Animator>();
    // Measured here because OnShow divides by it to get the scale.
    _spriteRawSize = shell::ExtensionSpriteRenderer::GetWorldRealSize(area.GetComponent<engine::SpriteRenderer>());
    SetAllRenderOrder(shell::BusinessConstants::RenderOrder::EnemyAttackWaring);
}

void AttackAlertEntityLogic::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    const auto data = userData.Shared<AttackAlertEntityData>();
    if (!data) return;

    // The picture fills from its top; a sweep from the side is the same picture, turned by a quarter.
    const bool sideways = data->Direction != ERangeDirection::UpToDown;
    const base::Rect area = data->AlertArea;
    // Width and height are swapped for a sideways sweep because the scale applies before the turn:
    // an area 6 wide and 2 high needs a picture 2 wide and 6 high.
    GetNode()->SetLocalScale({(sideways ? base::Vec2(area.height, area.width) : area.Size()) / _spriteRawSize, 1});
    GetNode()->SetLocalRotation(!sideways ? 0.0f : data->Direction == ERangeDirection::LeftToRight ? 90.0f : -90.0f);

    // A clip of 1 second and an attack time of 0.5 give speed 2; a time of zero plays at normal
    // speed.
    if (const engine::AnimationClip* clip = _animator ? _animator->CurrentClip() : nullptr)
        _animator->speed = data->AttackTime != 0 ? clip->length / data->AttackTime : 1;
}

} // namespace battle
