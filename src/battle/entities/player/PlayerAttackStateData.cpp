/*
 * Works out the tuning of the blade from its attributes, leaving the running counters and the
 * cooldown timer as they are.
 */
#include "battle/entities/player/PlayerAttackStateData.h"

#include "battle/rules/data/Attributes.h"
#include "battle/rules/data/WeaponBase.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BattleConstants.h"

namespace battle {

using namespace shell::BusinessConstants;

const EquipmentTargetType PlayerAttackStateData::RemoteAttackTargetType = EquipmentTargetType::Closest;

void PlayerAttackStateData::Refresh(const config::AttributeMap& bladeAttributes) {
    constexpr float kShortestPause = 0.1f;
    WaveAmount = CountAttributeOf(bladeAttributes, AttrName::BladeWaveBulletAmount);
    // The attribute counts the strikes after the first: 2 gives a chain of 3, and 0 still allows
    // one.
    MaxAttackTimes = base::WrappingAdd(IntAttributeOf(bladeAttributes, AttrName::BladeComboTimes), 1);
    AttackTimesToFireWave = IntAttributeOf(bladeAttributes, AttrName::BladeWaveAttackTimes);
    IsFireWave = AttackTimesToFireWave > 0;
    // A cooldown of 0.03 is raised to 0.1.
    AttackColdDown = std::max(AttributeOf(bladeAttributes, AttrName::ColdDown), kShortestPause);

    // This replaces the whole info, so the fields below must be set after it.
    PlayerAttackInfo = AttackInfo(bladeAttributes);
    PlayerAttackInfo.AttackSourceType = EAttackSourceType::Player;
    PlayerAttackInfo.AttackerWeaponType = Others::BladeWeaponType;
    PlayerAttackInfo.RangeType = EAttackRangeType::Near;
}

} // namespace battle
