/*
 * Runs the laser beams, with damage and drawing on separate paths. A repeating damage behaviour
 * calls OnHitAoe, which picks the blow by laser type, while LateUpdate draws the line and its
 * glows. Reflecting and fixed beams aim at a locked point, which moves on when its target dies or
 * falls behind the player. The plain beam works the other way round: drawing finds the enemy, and
 * the next damage tick hurts it. The old laser shares none of this and hurts by contact through a
 * box collider.
 */
#include "battle/entities/bullets/LaserBullets.h"

#include "battle/entities/base/DamageBehaviours.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "battle/entities/base/PhysicsUtil.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/weapons/WeaponLaserEntityLogic.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/rules/flow/CameraManager.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/animation/LineRenderer.h"
#include "engine/animation/ParticleSystem.h"
#include "shell/constants/BasicName.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/Layer.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;

// Null counts as not living, so callers may pass an enemy that is gone.
bool IsLiving(const EnemyEntityLogic* enemy) {
    return enemy && !enemy->CharacterData()->IsDie;
}

bool IsAhead(base::Vec3 position) {
    return Entities().Player->CheckPosIsPlayerFront(position);
}

// Shows the glow there, or hides it.
void PlaceGlow(engine::Node* glow, std::optional<base::Vec3> position) {
    if (!glow) return;
    glow->SetActive(position.has_value());
    if (position) glow->SetPosition(*position);
}

} // namespace

float BulletLaserEntityLogic::SplitDamageRatio() {
    return config::Tb().TbBasic->GetFloatValue(BasicName::BATTLE_LASER_SPLIT_DAMAGE_RATIO);
}

void BulletLaserEntityLogic::OnInit(const base::Any& userData) {
    PlayerBulletEntityLogicBase::OnInit(userData);
    _lineRenderer = GetComponentInChildren<engine::LineRenderer>();
    _flashParticle = GetNode()->FindDescendant("Flash");
    _hitParticle = GetNode()->FindDescendant("Hit");
}

// Clears what an earlier showing left before it looks at the laser data, so a bullet without that
// data stays dark and gets neither a lifetime nor damage here.
void BulletLaserEntityLogic::OnLaunch() {
    constexpr float kSideBeamWidth = 0.2f;
    PlaceGlow(_flashParticle, std::nullopt);
    PlaceGlow(_hitParticle, std::nullopt);
    if (_lineRenderer) _lineRenderer->points.clear();
    _lockedEnemyId = 0;
    _hitEnemy = nullptr;
    _physicsStepCompleted = false;
    if (!BulletData->LaserBulletData) return startup::Logger::Debug("PlayerBulletData.LaserBulletData is null");

    const LaserBulletData& laser = Laser();
    // The callback receives this bullet before its target and width are set below, so it must not
    // rely on them.
    if (laser.IsMainLayser) laser.CreateMainBulletSucc(this);
    _lockedTargetPos = laser.LockedTargetPos;
    _lineWidth = laser.LineWidth > 0 ? laser.LineWidth : WeaponLaserEntityLogic::kDefaultWidth;
    // Side beams are a fifth as wide: a width of 0.5 becomes 0.1, for the cast as well as the
    // drawing.
    if (!laser.IsMainLayser) _lineWidth *= kSideBeamWidth;

    LifeTimeBehaviourExt::AddLifeTimeBehaviour(this, laser.Lifetime);
    AddBehaviour<InternalDamageBehaviour>(config::Tb().TbBasic->GetFloatValue(BasicName::BATTLE_LASER_DAMAGE_INTERVAL),
                                          std::numeric_limits<int>::max(),
                                          base::Action<>(this, [this] { OnHitAoe(nullptr); }));
    // Comes after the check for laser data, because OnEnemyDie reads that data first.
    startup::GameEntry::Event()->Subscribe<EnemyDieStatisticsEvent>(
        {Showing(), this, &BulletLaserEntityLogic::OnEnemyDie});
}

// Takes x and y from the weapon's node and z from the target, which keeps the beam at one depth.
// The node must still exist, so OnHitAoe and LateUpdate check it beforehand.
base::Vec3 BulletLaserEntityLogic::Start() const {
    return {base::Vec2(Laser().StartTransform->Position()), _lockedTargetPos.z};
}

AttackInfo BulletLaserEntityLogic::SplitAttack() const {
    // Rounded down: a ratio of 0.5 on an attack of 15 gives 7.
    return AttackOf(base::FloorToInt(SplitDamageRatio() * float(Attack().Attack)));
}

void BulletLaserEntityLogic::OnHitAoe(CharacterEntityLogicBase* /*damageEnemy*/) {
    if (!_lineRenderer) return;
    // Once the weapon's node is gone the beam has no start, so it goes dark and deals no damage.
    if (!Laser().StartTransform) return _lineRenderer->points.clear();
    switch (Laser().LaserType) {
    case ELaserType::FixedDir: return CalFixedDamage();
    case ELaserType::Reflect: return CalReflectDamage();
    case ELaserType::None: return CalDefaultDamage();
    }
}

void BulletLaserEntityLogic::HurtAlong(base::Vec3 from, base::Vec3 to, const AttackInfo& info) {
    PhysicsUtil::LineRendererNonAlloc<EnemyEntityLogic>(_lineRenderer, _lineWidth, from, to, Layer::EnemyLayerMask(),
                                                        [&](EnemyEntityLogic* enemy) { Hurt(info, enemy); });
}

void BulletLaserEntityLogic::CalFixedDamage() {
    HurtAlong(Start(), _lockedTargetPos, Laser().IsMainLayser ? Attack() : SplitAttack());
}

void BulletLaserEntityLogic::CalReflectDamage() {
    PhysicsUtil::LineRendererHitOne<EnemyEntityLogic>(
        _lineRenderer, _lineWidth, Start(), _lockedTargetPos, Layer::EnemyLayerMask(), [this](EnemyEntityLogic* enemy) {
            // Stored before the blow, which may kill the enemy: OnEnemyDie compares against this
            // id to know that the target is lost.
            _lockedEnemyId = enemy->Id();
            Hurt(Attack(), enemy);
            const std::optional<base::Vec3> next = Laser().WeaponLaserEntityLogic->TryGetReflectLaserPos();
            if (!next) return;
            // The third point is the far end of the reflection. Enemies along that second leg take
            // the split damage, while the one hit first takes the full attack.
            _lineRenderer->points.resize(3);
            _lineRenderer->points[2] = *next;
            HurtAlong(_lockedTargetPos, *next, SplitAttack());
        });
}

void BulletLaserEntityLogic::CalDefaultDamage() {
    // Uses the enemy that SetDefaultLaserRender found last, so nothing is hurt before the beam has
    // been drawn.
    if (IsLiving(_hitEnemy)) Hurt(Attack(), _hitEnemy);
}

void BulletLaserEntityLogic::AfterBehaviours() {
    _physicsStepCompleted = true;
}

void BulletLaserEntityLogic::LateUpdate() {
    // Waits for the behaviours to have run once since launch, so nothing is drawn before the first
    // step.
    if (!_physicsStepCompleted || !_lineRenderer || !BulletData || !BulletData->LaserBulletData) return;
    if (!Laser().StartTransform) return;
    if (Laser().LaserType == ELaserType::None) return SetDefaultLaserRender();
    // Locked beams are redrawn once for each run of the behaviours. The plain beam returns above
    // with the flag still set, so it searches and draws every frame.
    _physicsStepCompleted = false;
    SetRender();
}

void BulletLaserEntityLogic::SetRender() {
    const WeaponLaserEntityLogic& weapon = *Laser().WeaponLaserEntityLogic;
    // A side beam does not outlive the main one.
    if (!Laser().IsMainLayser && weapon.IsMainLaserOver()) return Close();
    // A target that is no longer in front of the player is swapped for a new lock; if the weapon
    // offers none, the old point stays.
    if (!IsAhead(_lockedTargetPos)) _lockedTargetPos = weapon.TyrGetLaserLockPos().value_or(_lockedTargetPos);
    DrawTo(_lockedTargetPos, true);
}

// The plain beam finds its enemy as it is drawn, and stays dark while there is none to be seen.
void BulletLaserEntityLogic::SetDefaultLaserRender() {
    const base::Vec3 start = Start();
    // Straight up from the start to the top edge of the camera's view.
    base::Vec3 end{start.x, shell::CustomGameEntry::Get<CameraManager>()->GetViewWorldRect().Max().y, start.z};
    PlaceGlow(_flashParticle, start);
    const auto goDark = [this] {
        _lineRenderer->points.clear();
        PlaceGlow(_hitParticle, std::nullopt);
    };
    // Asks about 80 percent of the beam's length: from a start at 0 to a top edge at 10, that is
    // 8.
    if (!Laser().WeaponLaserEntityLogic->HasEnemyInSceen(std::abs(end.y - start.y) * 0.8f)) return goDark();

    PhysicsUtil::LineRendererHitOne<EnemyEntityLogic>(_lineRenderer, _lineWidth, start, end, Layer::EnemyLayerMask(),
                                                      [this](EnemyEntityLogic* enemy) { _hitEnemy = enemy; });
    if (!IsLiving(_hitEnemy)) {
        _hitEnemy = nullptr;
        // With no living enemy the beam runs its full length and shows no hit glow.
        return DrawTo(end, false);
    }
    // Only the height comes from the enemy, so the beam stays vertical: from (1, 0) towards an
    // enemy at (1.3, 4) it ends at (1, 4).
    end.y = _hitEnemy->Position().y;
    if (IsAhead(end)) return DrawTo(end, true);
    _hitEnemy = nullptr;
    goDark();
}

// A third point, from a reflection, stays.
void BulletLaserEntityLogic::DrawTo(base::Vec3 end, bool hits) {
    std::vector<base::Vec3>& points = _lineRenderer->points;
    // Only ever grows the list, as cutting it to two would drop the reflection.
    if (points.size() < 2) points.resize(2);
    points[0] = Start();
    points[1] = end;
    _lineRenderer->startWidth = _lineRenderer->endWidth = _lineWidth;
    PlaceGlow(_flashParticle, points[0]);
    PlaceGlow(_hitParticle, hits ? std::optional(end) : std::nullopt);
}

void BulletLaserEntityLogic::OnEnemyDie(const EnemyDieStatisticsEvent& event) {
    // The plain beam is left out because it looks for its enemy again whenever it is drawn.
    if (Laser().LaserType == ELaserType::None || event.EnemyEntityId != _lockedEnemyId) return;
    const WeaponLaserEntityLogic* weapon = Laser().WeaponLaserEntityLogic;
    const std::optional<base::Vec3> next = weapon ? weapon->TyrGetLaserLockPos() : std::nullopt;
    // With the weapon gone or no new target to lock, the beam ends early instead of burning on at
    // an empty spot.
    if (!next) return Close();
    _lockedTargetPos = *next;
}

void BulletOldLaserEntityLogic::OnInit(const base::Any& userData) {
    ContactBulletEntityLogic::OnInit(userData);
    _boxCollider2D = GetComponentInChildren<engine::BoxCollider>();
    if (!_boxCollider2D) startup::Logger::Error("无法获取激光的碰撞体，请检查资源");
    const auto particles = GetComponentsInChildren<engine::ParticleSystem>();
    // The empty case has to be split off, since std::ranges::max needs at least one element.
    // Otherwise the longest effect sets the lifetime: 0.5 and 1.2 give 1.2.
    if (particles.empty())
        startup::Logger::Error("无法获取激光的生命周期，请检查资源");
    else
        _lifeTime = std::ranges::max(particles, {}, &engine::ParticleSystem::duration)->duration;
    SetSortingGroup(RenderOrder::BulletPlayer);
}

void BulletOldLaserEntityLogic::OnLaunch() {
    LifeTimeBehaviourExt::AddLifeTimeBehaviour(this, _lifeTime);
    // Harmless for the first fifth of its life: with 1.2 seconds, damage starts at 0.24.
    ScheduleBehaviourExt::AddScheduleBehaviour(this, _lifeTime * 0.2f, {this, [this] { AddContactDamage(true); }});
    // Passes the address of the weapon's Penetrate, not its value, so the weapon has to outlive
    // this behaviour.
    if (_boxCollider2D) AddBehaviour<LaserThroughBehaviour>(_boxCollider2D, &Weapon().Penetrate);
}

} // namespace battle
