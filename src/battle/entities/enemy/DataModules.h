// The modules that only hold a value, for other modules and for the states: how hard, where, at whom, for how long.
#pragma once

#include "battle/entities/base/CharacterEntityLogicBase.h"
#include "battle/entities/enemy/AttackAlertEntity.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/enemy/ModuleBase.h"
#include "battle/rules/damage/AttackInfo.h"

namespace battle {

template <EAttackRangeType kRangeType>
class AttackInfoModule : public ModuleBase {
public:
    AttackInfo AttackData;

    void OnCreate(EnemyEntityLogic* logic, EnemyEntityData* data) override {
        ModuleBase::OnCreate(logic, data);
        OnAttributeChanged();
    }
    void OnAttributeChanged() override {
        AttackData = AttackInfo(EnemyData->AttrDict);
        AttackData.AttackSourceType = EAttackSourceType::Enemy;
        AttackData.RangeType = kRangeType;
    }
};
using FarAttackInfoModule = AttackInfoModule<EAttackRangeType::Far>;
using NearAttackInfoModule = AttackInfoModule<EAttackRangeType::Near>;

// The area of the next blow.
class RangeModule : public ModuleBase {
public:
    base::Rect RangeRect;
    ERangeDirection Direction = ERangeDirection::UpToDown;
};

enum class ETargetType { None, Fence, Player };

class AttackTargetModule : public ModuleBase {
public:
    EntityRef<CharacterEntityLogicBase> Target;
    ETargetType TargetType = ETargetType::None;
};

class DestinationModule : public ModuleBase {
public:
    base::Vec2 Position{0};
};

class ContinuousAttackDurationMod : public ModuleBase {
public:
    float Duration = 0;
};

class AttackIntervalModule : public ModuleBase {
public:
    float Interval = 0.1f;
};

// Counts the shots since the last rest.
class AttackTimesModule : public ModuleBase {
public:
    int MaxTimes = 4;
    int CurrentTimes = 0;

    void OnEnemyInstantAttack() override { ++CurrentTimes; }
    void OnEnemyEnterColdDown() override { CurrentTimes = 0; }
};

} // namespace battle
