/*
 * Turns the moments of an enemy's attack into bullets, direct hits or healing. Modules that answer
 * an event read the target or area left by the aiming modules, then either call a tool module that
 * builds the bullet or go straight to AttackManager. Salvos start all their strikes at once as
 * tasks with growing delays, tied to one scope that ends them together. A module that lacks a
 * partner it needs skips its attack.
 */
#include "battle/entities/enemy/AttackModules.h"

#include "base/Random.h"
#include "battle/entities/base/PhysicsUtil.h"
#include "battle/entities/enemy/AimModules.h"
#include "battle/entities/enemy/BulletEntityNew.h"
#include "battle/entities/managers/CommonBulletManager.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/flow/CameraManager.h"
#include "config/content/EnemyTables.h"
#include "config/content/EntityTables.h"
#include "config/loading/GameTables.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/Layer.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using shell::CustomGameEntry::Get;

constexpr base::Vec3 kDown{0, -1, 0};

// The lane whose index equals AreaOffset is centred on x = 0, and its neighbours lie one
// ScaleWidth to either side.
float LaneCenter(int lane) {
    return float(lane - SpawnGrid::AreaOffset) * SpawnGrid::ScaleWidth;
}

// The enemy's bullet with its far attack; null if it has no such attack.
std::shared_ptr<BulletEntityDataNew> CreateBullet(const EnemyEntityLogic& enemy) {
    const auto* info = enemy.GetModule<FarAttackInfoModule>();
    if (!info) return nullptr;
    const int bulletId = enemy.EnemyData()->EnemyLogic->BulletId;
    // The bullet data takes its own copy of the attack, so a later OnAttributeChanged, which
    // replaces the module's AttackData, does not alter a bullet already made.
    return BulletEntityDataNew::Create(EntityManagerUtil::AssetNameOrEmpty(bulletId), info->AttackData);
}

// Call this last, since the bullet sets up its movement, damage and limits from the data when it
// is shown.
void Launch(const std::shared_ptr<BulletEntityDataNew>& bullet) {
    Entities().CommonBullet->Spawn(bullet, EntityGroup::EnemyBullet);
}

} // namespace

void FireArrowBulletToolMod::Fire(base::Vec3 position, base::Vec3 direction) {
    const auto bullet = CreateBullet(*EnemyLogic);
    if (!bullet) return;
    bullet->LinearMove(position, Row().BulletSpeed, direction, true);
    // The first argument is the layer the bullet's own collider is put on, not a mask of what it
    // hits. One hit is allowed, so the interval does not matter.
    bullet->TriggerDamage(Layer::BulletEnemy(), 1, 0);
    bullet->SetLifetimeOfScreen();
    bullet->SetRenderOrder(RenderOrder::BulletEnemy);
    Launch(bullet);
}

void FireRangeBulletToolMod::Fire(base::Rect area) {
    const auto bullet = CreateBullet(*EnemyLogic);
    if (!bullet) return;
    const config::EntityConfig* entity = config::Tb().TbEntity->GetOrDefault(Row().BulletId);
    // The life comes from the bullet's entity row, and the blow from half of it: a life of 1.2
    // hurts at 0.6. With no row both are zero.
    const float lifeTime = entity ? entity->LifeTime : 0;
    bullet->Position = {area.Center(), 0};
    bullet->SetLifeTimeOfDuration(lifeTime);
    // The mask narrows the search to the player's layer, and the finder then picks the
    // PlayerEntityLogic from what was found.
    bullet->DelayFixedAreaDamage(lifeTime * 0.5f, area, Layer::PlayerLayerMask(), &Collector::Find<PlayerEntityLogic>);
    bullet->SetRenderOrder(RenderOrder::BulletEnemy);
    Launch(bullet);
}

void FireDownBulletFromSelfModule::OnEnemyInstantAttack() {
    if (auto* tool = EnemyLogic->GetModule<FireArrowBulletToolMod>()) tool->Fire(EnemyLogic->Position(), kDown);
}

void FireRangeBulletModule::OnEnemyInstantAttack() {
    const auto* range = EnemyLogic->GetModule<RangeModule>();
    auto* tool = EnemyLogic->GetModule<FireRangeBulletToolMod>();
    if (range && tool) tool->Fire(range->RangeRect);
}

void FireDirectBulletModule::OnEnemyInstantAttack() {
    const auto* aim = EnemyLogic->GetModule<AttackTargetModule>();
    if (!aim || !aim->Target || aim->TargetType == ETargetType::None) return;
    const auto bullet = CreateBullet(*EnemyLogic);
    if (!bullet) return;

    const base::Vec3 start = EnemyLogic->Position();
    base::Vec3 end = aim->Target->Position();
    // Against the fence the shot goes straight down from the enemy, so only the height of the
    // target counts.
    if (aim->TargetType == ETargetType::Fence) end = {start.x, end.y, 0};
    const float distance = glm::distance(start, end), speed = Row().BulletSpeed;
    bullet->LinearMove(start, speed, base::Normalized(end - start), true);
    bullet->SetLifetimeOfScreen();
    // The bullet ends on arrival at the place the target had when it was fired.
    bullet->SetLifeTimeOfDuration(distance / speed);
    // The blow comes at 95% of the flight so that it falls before the bullet's life runs out:
    // distance 6 at speed 12 gives a life of 0.5 and a blow at 0.475. The target is kept by id and
    // looked up only then.
    bullet->DelayFixedTargetDamage(0.95f * distance / speed, aim->Target->Id());
    Launch(bullet);
}

void SalvoModule::OnLoadModuleDependency() {
    // The first strike starts at once, so there is one interval fewer than strikes: three strikes
    // 0.5 apart, each taking 1 to land, last 2 in all.
    if (auto* duration = EnemyLogic->GetModule<ContinuousAttackDurationMod>())
        duration->Duration = StrikeTime() + Row().AttackInterval * float(StrikeCount() - 1);
}

void SalvoModule::Clear() {
    // Strikes still waiting use EnemyLogic when they resume, so they are called off before the
    // base clears the module.
    m_salvo.End();
    ModuleBase::Clear();
}

// A range of zero or less still drops one bullet. There is no upper limit, as lanes may repeat.
int FireDownBulletFromTopModule::StrikeCount() const {
    return std::max(Row().HorizontalRange, 1);
}

void FireDownBulletFromTopModule::OnEnterContinuousAttack() {
    for (int i = 0; i < StrikeCount(); ++i)
        Drop(m_salvo, float(i) * Row().AttackInterval);
}

// The owner ties the task to the salvo, so ending that scope stops it during the wait. Lane and
// top of the screen are read after the wait, so each bullet follows the camera as it is then.
base::Task<> FireDownBulletFromTopModule::Drop(base::Owner /*salvo*/, float delay) {
    co_await Wait(delay);
    const float x = LaneCenter(base::Rng().Range(0, SpawnGrid::AreaWidth));
    if (auto* tool = EnemyLogic->GetModule<FireArrowBulletToolMod>())
        tool->Fire({x, Get<CameraManager>()->GetViewWorldRect().Max().y, 0}, kDown);
}

// Each strike takes a lane of its own from the shuffled list, so the count must not exceed the
// number of lanes.
int ChainAttackModule::StrikeCount() const {
    return std::clamp(Row().HorizontalRange, 1, SpawnGrid::AreaWidth);
}

float ChainAttackModule::StrikeTime() const {
    return Row().PrecastTime;
}

void ChainAttackModule::OnEnterContinuousAttack() {
    // More than half a lane, so the columns sit a little to the left of the lanes.
    constexpr float kColumnOffset = 0.6097561f;
    std::array<int, SpawnGrid::AreaWidth> lanes{0, 1, 2, 3, 4};
    // A Fisher-Yates shuffle: each place swaps with a random one at or before it, so no lane
    // appears twice. The first StrikeCount() entries are used.
    for (int k = SpawnGrid::AreaWidth - 1; k > 0; --k)
        std::swap(lanes[k], lanes[base::Rng().Range(0, k + 1)]);

    const float height = Row().VerticalRange;
    // Read once for the whole salvo, so a hero who moves up or down later is not followed.
    const float bottom = Entities().Player->PlayerPos().y - height / 2;
    for (int i = 0; i < StrikeCount(); ++i)
        Strike(m_salvo, float(i) * Row().AttackInterval,
               {LaneCenter(lanes[i]) - kColumnOffset, bottom, SpawnGrid::ScaleWidth, height});
}

base::Task<> ChainAttackModule::Strike(base::Owner /*salvo*/, float delay, base::Rect area) {
    co_await Wait(delay);
    // The alert belongs to the task: it goes when the task finishes, or when the salvo ends while
    // the task waits. It is given the same PrecastTime that is waited below, so the picture is
    // full when Attack is called.
    const ShownAlert alert(Row(), area, ERangeDirection::UpToDown);
    co_await Wait(StrikeTime());
    Attack(area);
}

void ChainAttackModule::Attack(base::Rect area) {
    if (auto* tool = EnemyLogic->GetModule<FireRangeBulletToolMod>()) tool->Fire(area);
}

void AttackInRangeByAnimEventModule::OnAnimationEventDamage() {
    const auto* range = EnemyLogic->GetModule<RangeModule>();
    const auto* info = EnemyLogic->GetModule<FarAttackInfoModule>();
    if (!range || !info) return;
    PhysicsShared::DetectPlayer found;
    const base::Rect area = range->RangeRect;
    const int count = engine::Physics::OverlapBox(area.Center(), area.Size(), 0, Layer::PlayerLayerMask(), found);
    // Returns at the first player found, so one with several colliders in the area is hurt once.
    for (const engine::Collider* collider : std::span(found).first(count))
        if (auto* player = collider->GetComponent<PlayerEntityLogic>())
            return Get<AttackManager>()->Attack(info->AttackData, player);
}

void AttackEffectByAnimEventModule::OnAnimationEventEffect() {
    const auto* range = EnemyLogic->GetModule<RangeModule>();
    if (!range) return;
    base::Vec3 position{range->RangeRect.Center(), 0};
    // Top moves the effect to the upper edge of the area and Center leaves it in the middle; any
    // other setting shows none.
    if (Row().AttackEffectPostion == config::EffectPosition::Top)
        position.y = range->RangeRect.Max().y;
    else if (Row().AttackEffectPostion != config::EffectPosition::Center)
        return;
    Entities().Effect->SpawnEffectByAssetId(Row().AttackEffectId, position);
}

void MeleeByAnimEventModule::OnAnimationEventDamage() {
    const auto* aim = EnemyLogic->GetModule<AttackTargetModule>();
    const auto* info = EnemyLogic->GetModule<NearAttackInfoModule>();
    if (aim && aim->Target && info) Get<AttackManager>()->Attack(info->AttackData, aim->Target);
}

void CureOtherUnitModule::Cure() {
    const auto* info = EnemyLogic->GetModule<FarAttackInfoModule>();
    if (!info) return;
    EnemyEntityLogic* patient = nullptr;
    PhysicsUtil::OverlapCircle<EnemyEntityLogic>(EnemyLogic->Position(), SpawnGrid::WorldWidth, Layer::EnemyLayerMask(),
                                                 [&](EnemyEntityLogic* enemy) {
                                                     const EnemyEntityData& data = base::Deref(enemy->EnemyData());
                                                     // The first wounded enemy the search reports is
                                                     // kept, whether or not another is nearer or weaker.
                                                     // One at full health is passed over, and if all are,
                                                     // nobody is healed.
                                                     if (!patient && data.CurHp.Value() < data.MaxHealth.Value())
                                                         patient = enemy;
                                                 });
    if (patient) Get<AttackManager>()->CureCharacter(patient, info->AttackData.Attack);
}

} // namespace battle
