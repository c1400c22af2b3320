// The hero's blade: the melee strike, the wave that some strikes send ahead, and the shot of the tower-defence mode.
#include "battle/entities/base/PhysicsUtil.h"
#include "battle/entities/bullets/PlayerWaveBulletEntityLogic.h"
#include "battle/entities/enemy/BulletEntityNew.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/CommonBulletManager.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/AvatarTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/BasicName.h"
#include "shell/constants/Layer.h"
#include "shell/constants/SoundId.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using shell::CustomGameEntry::Get;

// Empty if no enemy is within FireRange. The test for an attack and the shot itself both ask here,
// so they agree on what is in reach.
std::optional<base::Vec3> NearestEnemy(const PlayerAttackStateData& state) {
    return Entities().Enemy->TryGetEnemyPosition(PlayerAttackStateData::RemoteAttackTargetType, state.FireRange);
}

} // namespace

// The attack values come from the blade, while the range and the wave's speed come from the global
// table and are the same for all blades.
void PlayerEntityLogic::RefreshAttribute() {
    _attackStateData.Refresh(RoleData().BladeNormalizedAttr);
    _attackStateData.FireRange = config::Tb().TbBasic->GetFloatValue(BasicName::BATTLE_TD_BLADE_RANGE);
    _attackStateData.WaveSpeed = config::Tb().TbBasic->GetFloatValue(BasicName::BLADE_WAVE_SPEED);
}

// The name serves the waves and also the tower-defence shot. Without a blade row, id 0 is looked
// up.
void PlayerEntityLogic::SetWaveAssetName() {
    const config::AvatarConfig* blade = RoleData().BladeAvatarConfig;
    _waveAssetName = EntityManagerUtil::AssetNameOrEmpty(blade ? blade->BladeWaveId : 0);
}

void PlayerEntityLogic::MeleeAttack(int attackFlag, PlayerAttackRangeOffset range) {
    ++_attackStateData.AttackCountForCombo;
    PhysicsShared::DetectEnemy hits;
    const int count = engine::Physics::OverlapCircle(base::Vec2(Position()) + range.CenterOffset, range.Radius,
                                                     Layer::EnemyLayerMask(), hits);
    // The hits are turned into references before anything is fired or hurt, because an attack may
    // take an enemy out of the fight while the list is still being worked through. The test in the
    // second loop passes over those that are gone, and hits without an enemy component.
    std::vector<EntityRef<EnemyEntityLogic>> enemies;
    for (int i = 0; i < count; ++i)
        enemies.emplace_back(hits[i]->GetComponent<EnemyEntityLogic>());

    // May add the wave's bit to this local copy of the flag, which then changes the sound at the
    // end.
    TryFireWave(attackFlag);
    for (const auto& enemy : enemies) {
        if (!enemy) continue;
        PlayHitEffect(EntityId::BladeHitEffect, enemy->Center(), 1);
        Get<AttackManager>()->Attack(_attackStateData.PlayerAttackInfo, enemy);
    }
    // Tells PlayerAttackState that the blow has landed; without it the strike would repeat in each
    // further frame of the clip.
    _attackStateData.IsAttackExecuted = true;
    PlayAttackSoundByFlag(attackFlag);
}

void PlayerEntityLogic::TryFireWave(int& flags) {
    PlayerAttackStateData& state = _attackStateData;
    // Strikes are counted only while the blade can fire waves. With AttackTimesToFireWave at 3,
    // counts 1 and 2 return here, and the third strike fires and starts again from 0.
    if (!state.IsFireWave || ++state.AttackCountForWave < state.AttackTimesToFireWave) return;
    state.AttackCountForWave = 0;
    flags |= PlayerAttackStateData::AttackFlagWave;
    for (const base::Vec3& direction : GetSectorDir({0, 1, 0}, state.WaveAmount))
        Entities().PlayerBullet->SpawnSimpleBullet(_waveAssetName, Position(), direction,
                                                   framework::EntityLogicType::Of<PlayerWaveBulletEntityLogic>());
}

// The fan is centred on `direction`: 3 gives turns of -10, 0 and 10 degrees, and 2 gives -5 and 5,
// with none straight ahead. A count below 2, zero included, gives the direction alone, unturned.
std::vector<base::Vec3> PlayerEntityLogic::GetSectorDir(base::Vec3 direction, int count) {
    constexpr float kStepDegrees = 10;
    if (count < 2) return {direction};
    std::vector<base::Vec3> fan;
    for (int i = 0; i < count; ++i)
        fan.emplace_back(
            base::Rotated(direction, (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kStepDegrees), 0);
    return fan;
}

void PlayerEntityLogic::PlayAttackSoundByFlag(int flags) {
    // The order is the priority, as only the first match is played. A first strike that also sent
    // a wave carries both bits and sounds as a wave.
    constexpr std::pair<int, int> kSounds[] = {
        {PlayerAttackStateData::AttackFlagWave, SoundId::Effect::BladeAttackWave},
        {PlayerAttackStateData::AttackFlag1, SoundId::Effect::BladeAttack1},
        {PlayerAttackStateData::AttackFlag2, SoundId::Effect::BladeAttack2},
        {PlayerAttackStateData::AttackFlag3, SoundId::Effect::BladeAttackWindmill},
    };
    // Flags that match no entry stay silent.
    const auto sound = std::ranges::find_if(kSounds, [flags](const auto& entry) { return flags & entry.first; });
    if (sound != std::end(kSounds)) Get<shell::SoundManager>()->PlaySound(sound->second, "SoundWeaponFire");
}

bool PlayerEntityLogic::HasEnemyInFireRange() const {
    return NearestEnemy(_attackStateData).has_value();
}

void PlayerEntityLogic::RemoteAttack(int attackFlag) {
    PlayerAttackStateData& state = _attackStateData;
    ++state.AttackCountForCombo;
    TryFireWave(attackFlag);
    // Set before the search for a target, so a strike whose enemy has just gone is spent and not
    // tried again in the next frame.
    state.IsAttackExecuted = true;
    const std::optional<base::Vec3> enemy = NearestEnemy(state);
    if (!enemy) return;

    const auto bullet = BulletEntityDataNew::Create(_waveAssetName, state.PlayerAttackInfo);
    // The aim is taken once, from where the enemy stands now. The same FireRange that found the
    // enemy also limits the bullet's flight below.
    bullet->LinearMove(Position(), state.WaveSpeed, base::Normalized(*enemy - Position()), true);
    bullet->TriggerDamage(Layer::BulletPlayer(), 1, 0);
    bullet->SetLifetimeOfScreen();
    bullet->SetLifeTimeOfMove(state.FireRange);
    Entities().CommonBullet->Spawn(bullet, EntityGroup::PlayerBullet);
}

} // namespace battle
