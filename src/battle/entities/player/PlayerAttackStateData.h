// The hero's blade: what it is tuned to, and where he is in his chain of strikes. One for each showing of the hero.
#pragma once

#include "base/Math.h"
#include "battle/rules/damage/AttackInfo.h"

namespace battle {

enum class EquipmentTargetType;

// A melee area, from the hero's position.
struct PlayerAttackRangeOffset {
    base::Vec2 CenterOffset{0};
    float Radius = 0;
};

struct PlayerAttackStateData {
    // What one strike was, for its sound.
    static constexpr int AttackFlag1 = 1;
    static constexpr int AttackFlag2 = 2;
    static constexpr int AttackFlag3 = 4;
    static constexpr int AttackFlagWave = 8;
    static const EquipmentTargetType RemoteAttackTargetType;

    int AttackCountForCombo = 0;
    int MaxAttackTimes = 0;
    bool IsFireWave = false;
    int WaveAmount = 0;
    float WaveSpeed = 0;
    int AttackCountForWave = 0;
    int AttackTimesToFireWave = 0;
    float AttackColdDownTimer = 0;
    float AttackColdDown = 0; // The pause between two chains.
    bool IsAttackExecuted = false;
    AttackInfo PlayerAttackInfo;
    PlayerAttackRangeOffset MeleeCircleSmall;
    PlayerAttackRangeOffset MeleeCircleBig;
    float FireRange = 0;

    bool IsComboValid() const { return AttackCountForCombo < MaxAttackTimes; }
    void Refresh(const config::AttributeMap& bladeAttributes);
};

} // namespace battle
