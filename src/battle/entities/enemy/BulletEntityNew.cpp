/*
 * Builds a bullet from plain data: the data's setters record movement, damage and limits, and the
 * logic reads them in OnShow and adds a matching behaviour for each. Calling a second damage
 * setter replaces the first kind, while limits add up. Damage comes either from characters the
 * collider gathers or from one delayed blow, which finds its victims only when it falls. The data
 * has to be filled in before the bullet is shown.
 */
#include "battle/entities/enemy/BulletEntityNew.h"

#include "battle/entities/base/CharacterEntityLogicBase.h"
#include "battle/entities/base/DamageBehaviours.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "battle/entities/base/MoveBehaviours.h"
#include "battle/entities/base/PhysicsUtil.h"
#include "battle/rules/damage/AttackManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/SceneUtil.h"
#include "startup/runtime/EntityComponentExtension.h"

namespace battle {
namespace {

// A target that is null or not a character fails the cast and is passed over, so callers need not
// check what they found.
void AttackIfCharacter(const AttackInfo& info, engine::Component* target) {
    if (auto* character = dynamic_cast<CharacterEntityLogicBase*>(target))
        shell::CustomGameEntry::Get<AttackManager>()->Attack(info, character);
}

} // namespace

std::shared_ptr<BulletEntityDataNew> BulletEntityDataNew::Create(std::string assetName, const AttackInfo& attackData) {
    auto data = CreateCustomEntityData<BulletEntityDataNew>(std::move(assetName));
    data->AttackData = attackData;
    return data;
}

// The start is written to the entity's Position, and the direction is stored as given, without
// normalizing.
void BulletEntityDataNew::LinearMove(base::Vec3 start, float speed, base::Vec3 direction, bool setRotationByDirection) {
    MoveType = EBulletMoveType::Linear;
    Position = start;
    LinearMoveSpeed = speed;
    LinearMoveDirection = direction;
    SetRotationByDirection = setRotationByDirection;
}

// A maxDamageTimes of 0 equals InfiniteDamageTimes. The layer is the one the bullet's collider
// will be moved to.
void BulletEntityDataNew::TriggerDamage(int layer, int maxDamageTimes, float interval) {
    DamageType = EBulletDamageType::Trigger;
    TriggerLayer = layer;
    MaxDamageTimes = maxDamageTimes;
    DamageInterval = interval;
}

void BulletEntityDataNew::DelayFixedTargetDamage(float delay, int targetId) {
    DamageType = EBulletDamageType::DelayFixedTargetDamage;
    DamageDelay = delay;
    DamageTargetId = targetId;
}

// The area is stored in world terms and is not tied to the bullet, so the blow falls there
// wherever the bullet is.
void BulletEntityDataNew::DelayFixedAreaDamage(float delay, base::Rect area, int layerMask,
                                               Collector::Finder targetType) {
    DamageType = EBulletDamageType::DelayFixedAreaDamage;
    DamageDelay = delay;
    DamageArea = area;
    DamageLayerMask = layerMask;
    DamageTargetType = targetType;
}

void BulletEntityDataNew::SetLifeTimeOfDuration(float seconds) {
    LifeTimeDuration = seconds;
    AddLimit(EBulletLifeTimeType::Duration);
}

void BulletEntityDataNew::SetLifeTimeOfMove(float distance) {
    LifeTimeMoveDistance = distance;
    AddLimit(EBulletLifeTimeType::MoveDistance);
}

void BulletEntityDataNew::SetLifetimeOfScreen() {
    AddLimit(EBulletLifeTimeType::Screen);
}

void BulletEntityDataNew::AddLimit(EBulletLifeTimeType limit) {
    // Limits combine as bits: Screen (4) and then Duration (1) give 5, so a bullet can end by
    // either. The casts are needed because an enum class has no bit operators.
    LifeTimeType = EBulletLifeTimeType(int(LifeTimeType) | int(limit));
}

// For a value of 5, asking for Screen gives 4, which is true, and asking for MoveDistance gives 0,
// which is false.
bool BulletEntityDataNew::EndsBy(EBulletLifeTimeType limit) const {
    return (int(LifeTimeType) & int(limit)) != 0;
}

void BulletEntityLogicNew::OnInit(const base::Any& userData) {
    CustomEntityLogicBase::OnInit(userData);
    _collider2D = GetComponentInChildren<engine::Collider>();
    // The collector sits on the collider's own node, which may be a child of the bullet. A bullet
    // without a collider gets none and can still deal delayed damage.
    if (_collider2D) _characterCollector = _collider2D->GetNode()->GetOrAddComponent<CharacterCollector>();
}

void BulletEntityLogicNew::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    BulletData = userData.Shared<BulletEntityDataNew>();
    // Without data of the right type nothing is added: no movement, no damage and no limit.
    if (!BulletData) return;
    InitMove();
    InitDamage();
    InitLifeTime();
    if (BulletData->IsRenderOrderSet()) SetAllRenderOrder(BulletData->RenderOrder());
}

void BulletEntityLogicNew::InitMove() {
    // A bullet that was given no movement stays at its Position, as an area strike does.
    if (BulletData->MoveType != EBulletMoveType::Linear) return;
    if (BulletData->SetRotationByDirection)
        shell::ExtensionTransform::SetEulerByDirection(GetNode(), BulletData->LinearMoveDirection, -90);
    MoveBehaviourExt::AddMoveBehaviour(this, BulletData->LinearMoveDirection, BulletData->LinearMoveSpeed);
}

void BulletEntityLogicNew::InitDamage() {
    const BulletEntityDataNew& data = *BulletData;
    switch (data.DamageType) {
    case EBulletDamageType::None: break;
    case EBulletDamageType::Trigger:
        // The collector exists only with a collider, so this check also guards its use below.
        if (!_collider2D) break;
        // Set on each show, because the layer comes from the data and not from the bullet's
        // picture.
        _collider2D->GetNode()->SetLayer(data.TriggerLayer);
        DamageBehaviourExt::AddDamageBehaviour(this, data.MaxDamageTimes, data.DamageInterval,
                                               _characterCollector->CharacterList(), data.AttackData);
        break;
    case EBulletDamageType::DelayFixedTargetDamage:
        // The delayed blows run as members of this bullet and read BulletData when they fall.
        ScheduleBehaviourExt::AddScheduleBehaviour(this, data.DamageDelay, {this, &BulletEntityLogicNew::DamageTarget});
        break;
    case EBulletDamageType::DelayFixedAreaDamage:
        ScheduleBehaviourExt::AddScheduleBehaviour(this, data.DamageDelay, {this, &BulletEntityLogicNew::DamageArea});
        break;
    }
}

void BulletEntityLogicNew::InitLifeTime() {
    const BulletEntityDataNew& data = *BulletData;
    // Separate checks, not a switch, since several limits may be set at once.
    if (data.EndsBy(EBulletLifeTimeType::Duration))
        LifeTimeBehaviourExt::AddLifeTimeBehaviour(this, data.LifeTimeDuration);
    if (data.EndsBy(EBulletLifeTimeType::MoveDistance))
        AddBehaviour<MoveDistanceLifetimeBehaviour>(data.LifeTimeMoveDistance);
    if (data.EndsBy(EBulletLifeTimeType::Screen)) ScreenLifeTimeBehaviourExt::AddScreenLifeTimeBehaviour(this);
}

void BulletEntityLogicNew::DamageTarget() {
    // The id is resolved only now, so no pointer to the target is held during the delay.
    AttackIfCharacter(BulletData->AttackData,
                      startup::EntityComponentExtension::GetGameEntity(BulletData->DamageTargetId));
}

void BulletEntityLogicNew::DamageArea() {
    const BulletEntityDataNew& data = *BulletData;
    // Without a finder there is no way to get from a collider's node to the class to hurt.
    if (!data.DamageTargetType) return;
    PhysicsShared::DetectCommon found;
    const int count =
        engine::Physics::OverlapBox(data.DamageArea.Center(), data.DamageArea.Size(), 0, data.DamageLayerMask, found);
    // The buffer has a fixed size, and only its first count entries were filled by this query.
    for (const engine::Collider* collider : std::span(found).first(count))
        AttackIfCharacter(data.AttackData, data.DamageTargetType(*collider->GetNode()));
}

} // namespace battle
