/*
 * Turns a weapon's attributes into the flights, hits and after-effects that bullet kinds are built
 * from. OnShow fetches the weapon's data, sets the scale and hands over to the kind's OnLaunch,
 * which adds the behaviours. The damage behaviour then reports hits through its OnDamage list,
 * where the effect and buff handlers are hooked and a kind can add more. The attack in the
 * bullet's data is shared state: an area hit rewrites its amount, and later reads of Attack() see
 * the new one.
 */
#include "battle/entities/bullets/PlayerBulletEntityLogicBase.h"

#include "battle/entities/base/DamageBehaviours.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "battle/entities/base/MoveBehaviours.h"
#include "battle/entities/base/PhysicsUtil.h"
#include "battle/entities/bullets/BulletKinds.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/damage/BuffManager.h"
#include "config/content/WeaponTables.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/Layer.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/Logger.h"

namespace battle {

using namespace shell::BusinessConstants;
using namespace AttrName::DevWeaponAttr;

void PlayerBulletEntityLogicBase::OnShow(const base::Any& userData) {
    BulletEntityLogic::OnShow(userData);
    // The cast gives null for data of another type, and then neither the scale nor OnLaunch is
    // reached. Weapon() and Attack() dereference this pointer, so it has to be set before either
    // is used.
    PlayerBulletData = std::dynamic_pointer_cast<PlayerBulletEntityData>(BulletData);
    if (!PlayerBulletData) return;
    // Its weapon may have been put away while it loaded, and nothing else would ever end it.
    if (BulletData->IsAttachToParent() &&
        !startup::EntityComponentExtension::GetGameEntity(BulletData->ParentEntityId()))
        return Close();
    // The scale comes first, so a kind that sets its own in OnLaunch, as the Zeus bolt does, has
    // the last word.
    OnInitScale();
    OnLaunch();
}

void PlayerBulletEntityLogicBase::OnInitScale() {
    // A missing attribute reads as 0, which would shrink the bullet to nothing, so zero and
    // negative values fall back to 1.
    const float scale = Attr(NorInitScaleSize);
    GetNode()->SetLocalScale(scale > 0 ? scale : 1);
}

AttackInfo PlayerBulletEntityLogicBase::AttackOf(int amount) const {
    // Works on a copy: the range type, source and the rest carry over, while the bullet's stored
    // attack keeps its amount.
    AttackInfo info = Attack();
    info.Attack = amount;
    return info;
}

std::optional<float> PlayerBulletEntityLogicBase::FindAttr(std::string_view name) const {
    // Empty when the weapon lacks the attribute, which lets a caller tell that from a real 0;
    // Attr() folds both into 0.
    return FindAttribute(Weapon().AttrDict, name);
}

float PlayerBulletEntityLogicBase::EffectSize() const {
    return Attr(NorEffectSize);
}

void PlayerBulletEntityLogicBase::AddMoveAndRangeLifeBehaviour() {
    AddBehaviour<RangeLifeTimeBehaviour>(Weapon().Range.Value());
    MoveBehaviourExt::AddMoveBehaviour(this, {BulletData->Direction, 0}, Weapon().BulletSpeed.Value());
}

void PlayerBulletEntityLogicBase::AddBezierAndRangeLifeBehaviour() {
    // Both points are dereferenced, so both must be present. The curve takes a fifth of the
    // weapon's speed: 10 becomes 2.
    if (BulletData->BezierTargetPoint && BulletData->BezierControlPoint)
        AddBehaviour<BezierMoveBehaviour>(*BulletData->BezierTargetPoint, *BulletData->BezierControlPoint,
                                          Weapon().BulletSpeed.Value() * 0.2f);
    else
        startup::Logger::Error("缺少贝塞尔数据，无法移动");
    AddBehaviour<RangeLifeTimeBehaviour>(Weapon().Range.Value());
}

void PlayerBulletEntityLogicBase::AddRotateBehaviour() {
    // The behaviour gets the address of the weapon's field, not its present value, so the weapon
    // has to outlive the behaviour's use of it.
    AddBehaviour<RotateBehaviour>(&Weapon().BulletRotateSpeed);
}

std::shared_ptr<DamageBehaviour>
PlayerBulletEntityLogicBase::AddPlayerBulletDamageBehaviour(const ContactList& collection, bool isInfinite) {
    // A hit count of 0 means no limit, so an infinite bullet ignores the DamageTimes in its data.
    auto damage = DamageBehaviourExt::AddDamageBehaviour(this, isInfinite ? 0 : BulletData->DamageTimes,
                                                         BulletData->DamageIntervalOfSameUnit, collection, Attack());
    damage->OnDamage.Add({this, &PlayerBulletEntityLogicBase::PlayHitEnemyEffect});
    // A BuffId of 0 means the weapon gives no buff, so the handler is left out instead of asking
    // for buff 0 on each hit.
    if (Weapon().WeaponConfig->BuffId != 0) damage->OnDamage.Add({this, &PlayerBulletEntityLogicBase::AddBuffToEnemy});
    return damage;
}

void PlayerBulletEntityLogicBase::AddBuffToEnemy(CharacterEntityLogicBase* enemy) {
    // OnDamage hands over a general character; one that is not an enemy gets no buff.
    if (dynamic_cast<EnemyEntityLogic*>(enemy))
        shell::CustomGameEntry::Get<BuffManager>()->AddBuffToCharacterEntity(enemy, Weapon().WeaponConfig->BuffId);
}

void PlayerBulletEntityLogicBase::PlayHitEnemyEffect(CharacterEntityLogicBase* enemy) {
    if (const auto* struck = dynamic_cast<EnemyEntityLogic*>(enemy))
        PlayHitEffect(Weapon().MergeConfig->HitEntityId, struck->Center(), EffectSize());
}

void PlayerBulletEntityLogicBase::PlayExtraEffect() {
    Entities().Effect->SpawnEffectByAssetId(Weapon().MergeConfig->ExtraEntityId, Position(), 1.0f, EffectSize());
}

void PlayerBulletEntityLogicBase::Hurt(const AttackInfo& info, CharacterEntityLogicBase* enemy) {
    shell::CustomGameEntry::Get<AttackManager>()->Attack(info, enemy);
}

void PlayerBulletEntityLogicBase::ForEnemiesAround(base::Vec3 center, float radius,
                                                   const base::Action<EnemyEntityLogic*>& action) {
    PhysicsUtil::OverlapCircle<EnemyEntityLogic>(center, radius, Layer::EnemyLayerMask(), action);
}

void PlayerBulletEntityLogicBase::HurtAround(base::Vec3 center, float radius, const AttackInfo& info) {
    ForEnemiesAround(center, radius, [&](EnemyEntityLogic* enemy) { Hurt(info, enemy); });
}

void PlayerBulletEntityLogicBase::StrikeAround(float radius) {
    // Attack() is read again for each enemy, so they take whatever amount the bullet's data holds
    // now, including one that OnHitAoe has just written.
    ForEnemiesAround(Position(), radius, [this](EnemyEntityLogic* enemy) {
        Hurt(Attack(), enemy);
        PlayHitEnemyEffect(enemy);
    });
}

void PlayerBulletEntityLogicBase::OnHitAoe(CharacterEntityLogicBase* /*damageEnemy*/) {
    const int amount = Truncate(Attr(NorAoeDamage));
    const float radius = Attr(NorAoeDamageRange);
    // A weapon without area attributes reads 0 for both and leaves here, before its attack is
    // overwritten. The amount is cut to a whole number first, so 0.9 counts as none.
    if (amount <= 0 || radius <= 0) return;
    // Pieces that split off after this inherit the area's attack; the bullet's own hits keep theirs.
    BulletData->AttackInfoData.Attack = amount;
    // Has to follow the assignment, because the strike takes its amount from the bullet's data.
    StrikeAround(radius);
}

void PlayerBulletEntityLogicBase::OnHitSplit(CharacterEntityLogicBase* damageEnemy) {
    // An empty result from BeginSplit means no pieces. They start at the struck enemy's position,
    // not the bullet's.
    for (const base::Vec2& direction : BeginSplit(damageEnemy, Weapon().AttrDict))
        Split(direction, damageEnemy->Position());
}

void PlayerBulletEntityLogicBase::Split(base::Vec2 direction, base::Vec3 pos) {
    // The default piece is an arrow that carries this bullet's data; a kind overrides Split to
    // throw something else.
    Entities().PlayerBullet->SpawnLineBullet(*PlayerBulletData, direction, pos,
                                             framework::EntityLogicType::Of<BulletArrowEntityLogic>());
}

EnemyEntityLogic* PlayerBulletEntityLogicBase::GetZeusLightningTarget(base::Vec3 startPosition, float range,
                                                                      std::vector<EnemyEntityLogic*>& enemyList,
                                                                      const base::Delegate<bool(int)>& idValidator) {
    // Squared distance sorts in the same order as distance and saves the root. The sort is stable,
    // so enemies equally far keep the order they came in.
    std::ranges::stable_sort(enemyList, {}, [&](const EnemyEntityLogic* enemy) {
        const base::Vec3 way = enemy->Position() - startPosition;
        return glm::dot(way, way);
    });
    EnemyEntityLogic* nearest = nullptr;
    for (EnemyEntityLogic* enemy : enemyList) {
        // Rejected enemies are skipped before the range check, so one that is out of range does
        // not end the search.
        if (!idValidator(enemy->Id())) continue;
        const base::Vec3 center = enemy->Center();
        if (glm::distance(center, startPosition) > range) break;
        // Say a row is 1 high and the start is at y 0. An enemy at y 0.4 is only kept as the
        // fallback, and a later one at y 1.5 is returned at once; without the second, the first is
        // the answer.
        if (std::abs(center.y - startPosition.y) > SpawnGrid::ScaleHeight) return enemy;
        if (!nearest) nearest = enemy;
    }
    return nearest;
}

void ContactBulletEntityLogic::OnInit(const base::Any& userData) {
    PlayerBulletEntityLogicBase::OnInit(userData);
    // AddContactDamage dereferences the collector while the bullet launches, so it is set up here,
    // ahead of any OnShow.
    InitEnemyCollector();
}

std::shared_ptr<DamageBehaviour> ContactBulletEntityLogic::AddContactDamage(bool isInfinite) {
    return AddPlayerBulletDamageBehaviour(base::Deref(_triggerCollector).Result(), isInfinite);
}

void ContactBulletEntityLogic::FlyStraight() {
    AddBehaviour<StraightFlightBehaviour>(base::Vec3(BulletData->Direction, 0), Weapon().BulletSpeed.Value(),
                                          Weapon().Range.Value());
    // One turn at launch is enough, since the direction stays the same for the whole flight.
    SetRotationByDirection();
}

void ContactBulletEntityLogic::FlySpinning() {
    // Behaviours run in the order they are added: the screen check, the spin, then range and
    // movement. The bullet is not turned to its direction, as the spin sets its angle.
    ScreenLifeTimeBehaviourExt::AddScreenLifeTimeBehaviour(this);
    AddRotateBehaviour();
    AddMoveAndRangeLifeBehaviour();
}

} // namespace battle
