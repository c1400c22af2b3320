// Everything the damage rules need to know of an attacker. A plain value: each bullet and blade carries its own copy.
#pragma once

#include "base/Enum.h"
#include "config/table/AttributeMap.h"

#include <string>

namespace battle {

VORLEK_ENUM(EAttackSourceType, Unknown, Player, Enemy);
VORLEK_ENUM(EAttackRangeType, Unknown, Near, Far, Other);

struct AttackAttribute {
    AttackAttribute() = default;
    explicit AttackAttribute(const config::AttributeMap& attributes);

    bool IsInit = false; // False: the hit carries none of these.
    int CritPerRound = 0;
    float CritPercent = 0;
    float CritDamagePercent = 0;
    int AttackStack = 0;
    float ExtraAttack70Health = 0;
    float ExtraAttackBoss = 0;
    float ExtraAttackWarden = 0;
};

struct AttackInfo {
    AttackInfo() = default;
    explicit AttackInfo(int attack) : Attack(attack) {}
    explicit AttackInfo(const config::AttributeMap& attributes);
    AttackInfo(int attack, const config::AttributeMap& attributes) : Attack(attack), AttackAttr(attributes) {}

    std::string ToString() const;

    int Attack = 0;
    int DamageType = 0;
    int AttackerEntityId = 0;
    EAttackSourceType AttackSourceType = EAttackSourceType::Unknown;
    int AttackerWeaponType = 0; // -1 is the hero's blade.
    AttackAttribute AttackAttr;
    EAttackRangeType RangeType = EAttackRangeType::Unknown;
};

} // namespace battle
