/*
 * Fires a main beam on every cooldown and, for the FixedDir type, a burst of further beams shortly
 * after it. OnEquip reads the width, type and lifetime on which the other methods depend.
 * FireMainLaser starts the wait for the burst, and AfterBehaviours counts it down step by step and
 * fires. Both kinds of beam go through SpawnLaser, which does nothing without a target.
 */
#include "battle/entities/weapons/WeaponLaserEntityLogic.h"

#include "battle/entities/bullets/LaserBullets.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "battle/rules/flow/CameraManager.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BasicName.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {

using namespace shell::BusinessConstants;

void WeaponLaserEntityLogic::OnEquip() {
    const float width = AttributeOf(WeaponAttr->AttrDict, AttrName::DevWeaponAttr::NorInitScaleSize);
    _laserWidth = width > 0 ? width : kDefaultWidth;
    InitLaserType();
    _lifeTime = config::Tb().TbBasic->GetFloatValue(BasicName::BATTLE_LASER_LIFETIME);
    // The burst follows after a tenth of the beam's life: 0.2 seconds for a beam of 2.
    _subLaserSpawnTime = 0.1f * _lifeTime;
    _isSubLaserActive = false;
    _currentTime = 0;
    MainLaserEntityLogic.reset();
    // Comes last, because TryGetColdDown adds _lifeTime and a shot uses the width and type set
    // above.
    FireOnColdDown({this, &WeaponLaserEntityLogic::FireMainLaser});
}

// Reflection wins over fixed directions. With both attributes set the type is Reflect, and the
// count is stored but unused, since only FixedDir starts the burst.
void WeaponLaserEntityLogic::InitLaserType() {
    _subLaserCount = CountAttributeOf(WeaponAttr->AttrDict, AttrName::DevWeaponAttr::LaserFixedDir);
    if (IntAttributeOf(WeaponAttr->AttrDict, AttrName::DevWeaponAttr::LaserReflect) > 0)
        _laserType = ELaserType::Reflect;
    else
        _laserType = _subLaserCount > 0 ? ELaserType::FixedDir : ELaserType::None;
}

const IReadonly<float>* WeaponLaserEntityLogic::TryGetColdDown() {
    // Worked out anew on each call: a cooldown of 1.5 and a beam of 2 seconds give 3.5. Whoever
    // keeps the pointer sees a changed cooldown only after another call.
    m_coldDown.SetValue(base::Deref(WeaponAttr).ColdDown.Value() + _lifeTime);
    return &m_coldDown;
}

void WeaponLaserEntityLogic::FireMainLaser() {
    // Forgets the last beam first, so IsMainLaserOver stays false until the new one has been shown
    // and has gone.
    MainLaserEntityLogic.reset();
    PlayFireSound();
    SpawnLaser(_laserWidth, true);
    if (_laserType == ELaserType::FixedDir) _isSubLaserActive = true;
}

void WeaponLaserEntityLogic::FireLaser() {
    PlayFireSound();
    SpawnLaser(_laserWidth, false);
}

void WeaponLaserEntityLogic::SpawnLaser(float width, bool isMain) {
    const std::optional<base::Vec3> target = TyrGetLaserLockPos();
    if (!target) return;
    LaserBulletData laser(*target, _lifeTime, width, _laserType, this);
    laser.IsMainLayser = isMain;
    laser.CreateMainBulletSucc = {Showing(),
                                  [this](BulletLaserEntityLogic* beam) { MainLaserEntityLogic.emplace(beam); }};
    Entities().PlayerBullet->SpawnAttachBullet(this, framework::EntityLogicType::Of<BulletLaserEntityLogic>(),
                                               WeaponAttackInfo, laser);
}

void WeaponLaserEntityLogic::AfterBehaviours() {
    if (!_isSubLaserActive) return;
    // The clock is tested before it moves on. With a wait of 0.5 and steps of 0.25 seconds, two
    // steps add time and the third fires.
    if (_currentTime < _subLaserSpawnTime) {
        _currentTime += engine::Time::FixedDelta();
        return;
    }
    // Each beam looks for its own target and plays its own sound.
    for (int i = 0; i < _subLaserCount; ++i)
        FireLaser();
    _currentTime = 0;
    _isSubLaserActive = false;
}

std::optional<base::Vec3> WeaponLaserEntityLogic::FindTarget(EquipmentTargetType targetType, float range) const {
    const std::optional<Aim> aim = TryGetPosAndDir(targetType, range);
    return aim ? std::optional(aim->targetPosition) : std::nullopt;
}

// The weapon's own target type counts only for FixedDir; the plain beam takes Front and the
// reflecting one Closest.
std::optional<base::Vec3> WeaponLaserEntityLogic::TyrGetLaserLockPos() const {
    EquipmentTargetType targetType = WeaponAttr->TargetType;
    if (_laserType == ELaserType::None) targetType = EquipmentTargetType::Front;
    if (_laserType == ELaserType::Reflect) targetType = EquipmentTargetType::Closest;
    return FindTarget(targetType, WeaponAttr->Range.Value());
}

std::optional<base::Vec3> WeaponLaserEntityLogic::TryGetReflectLaserPos() const {
    return FindTarget(EquipmentTargetType::Random, WeaponAttr->Range.Value());
}

bool WeaponLaserEntityLogic::HasEnemyInSceen(float range) const {
    const std::optional<base::Vec3> enemy = FindTarget(EquipmentTargetType::Random, range);
    return enemy && shell::CustomGameEntry::Get<CameraManager>()->GetViewWorldRect().Contains(*enemy);
}

bool WeaponLaserEntityLogic::IsMainLaserOver() const {
    // Needs both tests: an empty optional means no beam yet, a null reference inside it means the
    // beam has ended.
    return MainLaserEntityLogic && !*MainLaserEntityLogic;
}

} // namespace battle
