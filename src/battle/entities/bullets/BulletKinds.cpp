/*
 * Gives each bullet its launch. Contact bullets add their damage and, where they fly, a movement,
 * then hang their extras on the damage behaviour's OnDamage; sky bullets schedule a single strike
 * within their animation instead. Many extras depend on a special attribute being present, and its
 * value then sets a radius, a count or an attack. Counters are reset in OnLaunch, so a bullet that
 * is launched again starts afresh.
 */
#include "battle/entities/bullets/BulletKinds.h"

#include "base/Random.h"
#include "battle/entities/base/DamageBehaviours.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "battle/entities/base/MoveBehaviours.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "config/content/WeaponTables.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/Layer.h"

namespace battle {

using namespace shell::BusinessConstants;
namespace Special = AttrName::WeaponSpecial;

void BulletArrowEntityLogic::OnLaunch() {
    AddContactDamage();
    FlyStraight();
}

void BulletAxeEntityLogic::OnLaunch() {
    const auto damage = AddContactDamage();
    // Having the attribute at all adds the blast; its value is read only when the blast goes off.
    if (FindAttr(Special::AxeAoe)) damage->OnDamage.Add({this, &BulletAxeEntityLogic::AxeAoeDamage});
    FlySpinning();
}

void BulletAxeEntityLogic::AxeAoeDamage() {
    // The radius is cut to a whole number, so 1.8 reaches 1.
    HurtAround(Position(), std::trunc(Attr(Special::AxeAoe)), Attack());
}

void BulletBezierEntityLogic::OnLaunch() {
    ScreenLifeTimeBehaviourExt::AddScreenLifeTimeBehaviour(this);
    AddBezierAndRangeLifeBehaviour();
    SetRotationByDirection();
    ArmLater(Showing());
}

// By the weapon's own row: cards and bonds do not enlarge a curved bullet.
void BulletBezierEntityLogic::OnInitScale() {
    const float scale = Weapon().WeaponConfig->GetAttrValue(AttrName::DevWeaponAttr::NorInitScaleSize);
    // A scale of 0 would make the bullet vanish and a negative one would mirror it, so both give
    // way to 1.
    GetNode()->SetLocalScale(scale > 0 ? scale : 1);
}

base::Task<> BulletBezierEntityLogic::ArmLater(base::Owner /*showing*/) {
    // No contact damage exists until this delay of 0.2 is over, which is what keeps the swing out
    // harmless.
    co_await engine::Time::Delay(0.2f);
    const auto damage = AddContactDamage();
    damage->OnDamage.Add({this, &BulletBezierEntityLogic::OnHitAoe});
    damage->OnDamage.Add({this, &BulletBezierEntityLogic::OnHitSplit});
}

void BulletBoomerangEntityLogic::OnLaunch() {
    const std::optional<float> hitsOut = FindAttr(Special::CyvletPerRound);
    _hurtCount = 0;
    _cyvletPerRound = Truncate(hitsOut.value_or(0));
    const auto damage = AddContactDamage();
    if (hitsOut) {
        damage->SetCollisionAttribute(0, 0.5f);
        damage->OnDamage.Add({this, &BulletBoomerangEntityLogic::TryReverseDir});
    } else
        damage->SetCollisionAttribute(1, 99);
    FlySpinning();
}

void BulletBoomerangEntityLogic::TryReverseDir() {
    // Testing for equality makes it turn once: with 3 hits per round the third reverses it and the
    // fourth does not. The way back is the opposite of the launch direction in BulletData, not of
    // the current movement.
    if (++_hurtCount == _cyvletPerRound) SetMoveBehaviourDirection({-BulletData->Direction, 0});
}

void BulletDurianEntityLogic::OnLaunch() {
    _jumpCountLeft = Truncate(Attr(Special::Launch));
    _hurtEnemySet.clear();
    AddContactDamage()->OnDamage.Add({this, &BulletDurianEntityLogic::DurianJump});
    FlySpinning();
}

// With "launch" at 2 the first and second hits bounce, leaving 1 and then 0, and the third closes
// the bullet.
void BulletDurianEntityLogic::DurianJump(CharacterEntityLogicBase* enemy) {
    // Noted before the next target is chosen, so that this enemy no longer counts as fresh when a
    // later bounce searches.
    _hurtEnemySet.push_back(enemy->Id());
    if (_jumpCountLeft <= 0) return Close();
    SetDirectionByCircle(enemy);
    --_jumpCountLeft;
}

// Prefers the nearest enemy that is level or ahead and not yet hit, and falls back on the first
// other enemy found, even one hit before or lying behind.
void BulletDurianEntityLogic::SetDirectionByCircle(const CharacterEntityLogicBase* hurtEnemy) {
    const base::Vec3 from = Position();
    std::array<engine::Collider*, ResultCount> found;
    const int count = engine::Physics::OverlapCircle(from, RayCastRadius, Layer::EnemyLayerMask(), found);

    const EnemyEntityLogic* target = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const engine::Collider* collider : std::span(found).first(count)) {
        const auto* enemy = collider->GetComponent<EnemyEntityLogic>();
        // The enemy just hit is left out even as a fallback, or the bullet would turn back into
        // it.
        if (!enemy || enemy == hurtEnemy) continue;
        if (!target) target = enemy; // Any will do, if no fresh one lies ahead.
        const base::Vec3 way = enemy->Position() - from;
        // Distance is the sum of both axes: (3, 4) counts 7 and loses to (5, 1) at 6, though it is
        // nearer in a straight line.
        const float distance = std::abs(way.x) + std::abs(way.y);
        if (way.y < 0 || distance > least || std::ranges::count(_hurtEnemySet, enemy->Id()) > 0) continue;
        target = enemy;
        least = distance;
    }
    // With no other enemy in the circle the bullet keeps its course.
    if (target) SetMoveBehaviourDirection(target->Position() - from);
}

void BulletGrenadeEntityLogic::OnLaunch() {
    AddContactDamage()->OnDamage.Add({this, &BulletGrenadeEntityLogic::AddDrugBuff});
    FlySpinning();
}

void BulletGrenadeEntityLogic::AddDrugBuff(CharacterEntityLogicBase* enemy) {
    const std::optional<float> radius = FindAttr(Special::DrugAoe);
    // Without a radius only the enemy that was hit gets the buff; with one, it goes to those found
    // around the bullet.
    if (!radius) return AddBuffToEnemy(enemy);
    PlayExtraEffect();
    ForEnemiesAround(Position(), std::trunc(*radius), {this, &BulletGrenadeEntityLogic::AddBuffToEnemy});
}

void BulletMusketEntityLogic::OnLaunch() {
    FlyStraight();
    const auto damage = AddContactDamage();
    if (FindAttr(Special::MusketAoe)) damage->OnDamage.Add({this, &BulletMusketEntityLogic::MusketAoeDamage});
}

void BulletMusketEntityLogic::MusketAoeDamage() {
    PlayExtraEffect();
    HurtAround(Position(), Attr(Special::MusketAoe), Attack());
}

void BulletFishBoneEntityLogic::OnLaunch() {
    AddRotateBehaviour();
    AddContactDamage(true);
}

void BulletFireHaloEntityLogic::OnInit(const base::Any& userData) {
    ContactBulletEntityLogic::OnInit(userData);
    // Has to follow the base OnInit, which sets the usual bullet order that this one replaces.
    SetAllRenderOrder(RenderOrder::PlayerBottomBullet);
}

void SkyBulletEntityLogic::OnInit(const base::Any& userData) {
    PlayerBulletEntityLogicBase::OnInit(userData);
    InitLifeTime();
}

void SkyBulletEntityLogic::InitLifeTime() {
    const auto* animator = GetComponentInChildren<engine::Animator>();
    // Read at init rather than at each show; without an animator or a clip it stays 0.
    if (const engine::AnimationClip* clip = animator ? animator->FirstClip() : nullptr) _lifeTime = clip->length;
}

// A clip of 2 seconds with a share of 0.7 strikes at 1.4 and ends the bullet at 2.
void SkyBulletEntityLogic::StrikeAt(float share, base::Action<> strike) {
    LifeTimeBehaviourExt::AddLifeTimeBehaviour(this, _lifeTime);
    ScheduleBehaviourExt::AddScheduleBehaviour(this, _lifeTime * share, std::move(strike));
}

void BulletConductorEntityLogic::DetectAndHurt() {
    const std::optional<float> storm = FindAttr(Special::StormDamage);
    const bool exposes = FindAttr(Special::StormInjuryPercent).has_value();
    ForEnemiesAround(Position(), kStrikeRadius, [&](EnemyEntityLogic* enemy) {
        Hurt(Attack(), enemy);
        PlayHitEnemyEffect(enemy);
        // The first blow may have removed the enemy, so each further blow or buff asks again
        // whether it is visible.
        if (storm && enemy->Visible()) Hurt(AttackOf(Truncate(*storm)), enemy);
        // The chance is rolled for each enemy on its own, so one strike may expose some and spare
        // others.
        if (exposes && enemy->Visible() && base::Rng().Value() <= Equipment::Weapon::BringVulnerable)
            AddBuffToEnemy(enemy);
    });
}

void BulletFireAxeEntityLogic::Damage() {
    StrikeAround(kStrikeRadius);
    const std::optional<float> magma = FindAttr(Special::Magma);
    if (!magma) return;
    PlayHitEffect(Weapon().MergeConfig->ExtraEntityId, Position(), EffectSize());
    // A second blow with its own attack, on top of the strike. Its circle sits 0.3 higher, so it
    // reaches 0.5 below the bullet and 1.1 above.
    HurtAround(Position() + base::Vec3(0, 0.3f, 0), 0.8f, AttackOf(Truncate(*magma)));
}

} // namespace battle
