/*
 * Sets up what the hero's bullets share: trigger colliders, render order, the data of the current
 * show, and the split. A derived bullet asks BeginSplit for directions after a hit; the mark it
 * leaves in BulletData makes later calls answer with an empty list.
 */
#include "battle/entities/bullets/BulletEntityLogic.h"

#include "base/Random.h"
#include "battle/entities/base/MoveBehaviours.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/rules/data/Attributes.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/Layer.h"
#include "shell/util/SceneUtil.h"

namespace battle {

using namespace shell::BusinessConstants;

void BulletEntityLogic::OnInit(const base::Any& userData) {
    CustomEntityLogicBase::OnInit(userData);
    SetColliderTrigger(true);
    SetBulletPlayerRenderOrder();
}

void BulletEntityLogic::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    BulletData = userData.Shared<BulletEntityData>();
}

void BulletEntityLogic::SetBulletPlayerRenderOrder() {
    SetAllRenderOrder(RenderOrder::BulletPlayer);
}

TriggerCollector* BulletEntityLogic::InitEnemyCollector() {
    return _triggerCollector = TriggerCollector::Init<EnemyEntityLogic>(GetNode(), Layer::BulletPlayer());
}

void BulletEntityLogic::SetRotationByDirection() {
    shell::ExtensionTransform::SetEulerByDirection(GetNode(), BulletData->Direction, -90);
}

void BulletEntityLogic::SetMoveBehaviourDirection(base::Vec3 direction) {
    // A bullet without a MoveBehaviour ignores this.
    if (auto* move = GetBehaviour<MoveBehaviour>()) move->SetDirection(direction);
}

std::vector<base::Vec2> BulletEntityLogic::BeginSplit(CharacterEntityLogicBase* damageEnemy,
                                                      const config::AttributeMap& attributes) {
    constexpr float kSpread = 75; // Degrees either side of straight ahead.
    auto* enemy = dynamic_cast<EnemyEntityLogic*>(damageEnemy);
    // A target that is no EnemyEntityLogic leaves the bullet unmarked, so it can still split on a
    // later hit.
    if (BulletData->SplitBulletData || !enemy) return {};
    const int fixed = CountAttributeOf(attributes, AttrName::DevWeaponAttr::NorSplitFixedDir);
    // SplitCount holds the fixed pieces only; the random ones are not in it.
    BulletData->SplitBulletData = {true, damageEnemy, fixed, enemy->Center()};

    std::vector<base::Vec2> directions;
    // The fan runs from edge to edge: 4 pieces are 150 / 3 = 50 degrees apart, at -75, -25, 25 and
    // 75. The test for more than one also keeps the division from being by zero.
    for (int i = 0; fixed > 1 && i < fixed; ++i)
        directions.push_back(base::Rotated({0, 1}, 2 * kSpread / float(fixed - 1) * float(i) - kSpread));
    // A fan of one has no shape, so that piece goes anywhere too.
    const int random = CountAttributeOf(attributes, AttrName::DevWeaponAttr::NorSplitRandomDir);
    // Starting at -1 adds the lone fixed piece to the random ones: 1 fixed and 2 random give 3
    // random directions.
    for (int i = fixed == 1 ? -1 : 0; i < random; ++i)
        directions.push_back(base::Rotated({0, 1}, base::Rng().Range(-kSpread, kSpread)));
    return directions;
}

} // namespace battle
