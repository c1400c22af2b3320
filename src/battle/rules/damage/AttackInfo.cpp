/*
 * Fills an attack from an attribute map and prints one for the logs.
 */
#include "battle/rules/damage/AttackInfo.h"

#include "base/Format.h"
#include "battle/rules/data/Attributes.h"

namespace battle {

// Sets IsInit, without which CalculateDamage skips crits, stacks and the extra percentages
// altogether.
AttackAttribute::AttackAttribute(const config::AttributeMap& attributes)
    : IsInit(true), CritPerRound(IntAttributeOf(attributes, "crit_per_round")),
      CritPercent(AttributeOf(attributes, "crit_percent")),
      CritDamagePercent(AttributeOf(attributes, "crit_damage_percent")),
      AttackStack(IntAttributeOf(attributes, "damage_stack")),
      ExtraAttack70Health(AttributeOf(attributes, "per70_attack_percent")),
      ExtraAttackBoss(AttributeOf(attributes, "boss_attack_percent")),
      ExtraAttackWarden(AttributeOf(attributes, "warden_attack_percent")) {}

// Source, range, weapon type and attacker id keep their defaults, so the caller has to set them. A
// range left Unknown makes CalculateDamage log an error.
AttackInfo::AttackInfo(const config::AttributeMap& attributes)
    : AttackInfo(IntAttributeOf(attributes, "attack"), attributes) {}

std::string AttackInfo::ToString() const {
    return base::Format("Attack: {0}\nAttackerEntityId: {1}\nAttackSourceType: {2}\nAttackerWeaponType: {3}\n"
                        "RangeType: {4}",
                        Attack, AttackerEntityId, AttackSourceType, AttackerWeaponType, RangeType);
}

} // namespace battle
