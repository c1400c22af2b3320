#include "battle/entities/player/PlayerAttackStateData.h"

#include "battle/rules/data/WeaponBase.h"
#include "shell/constants/BattleConstants.h"

namespace battle {

const EquipmentTargetType PlayerAttackStateData::RemoteAttackTargetType = EquipmentTargetType::Closest;

void PlayerAttackStateData::Refresh(const config::AttributeMap& bladeAttributes) {
    constexpr float kShortestPause = 0.1f;
    const auto whole = [&](const char* name) { return base::ToInt(base::ValueOr(bladeAttributes, name)); };
    WaveAmount = whole("blade_wave_bullet_amount");
    MaxAttackTimes = base::WrappingAdd(whole("blade_combo_times"), 1);
    AttackTimesToFireWave = whole("blade_wave_attack_times");
    IsFireWave = AttackTimesToFireWave > 0;
    AttackColdDown = std::max(base::ValueOr(bladeAttributes, "colddown"), kShortestPause);

    PlayerAttackInfo = AttackInfo(bladeAttributes);
    PlayerAttackInfo.AttackSourceType = EAttackSourceType::Player;
    PlayerAttackInfo.AttackerWeaponType = shell::BusinessConstants::Others::BladeWeaponType;
    PlayerAttackInfo.RangeType = EAttackRangeType::Near;
}

} // namespace battle
