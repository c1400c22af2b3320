#include "battle/rules/damage/AttackInfo.h"

#include "base/Format.h"
#include "base/Math.h"

namespace battle {

using base::ValueOr;

AttackAttribute::AttackAttribute(const config::AttributeMap& attributes)
    : IsInit(true), CritPerRound(base::ToInt(ValueOr(attributes, "crit_per_round"))),
      CritPercent(ValueOr(attributes, "crit_percent")), CritDamagePercent(ValueOr(attributes, "crit_damage_percent")),
      AttackStack(base::ToInt(ValueOr(attributes, "damage_stack"))),
      ExtraAttack70Health(ValueOr(attributes, "per70_attack_percent")),
      ExtraAttackBoss(ValueOr(attributes, "boss_attack_percent")),
      ExtraAttackWarden(ValueOr(attributes, "warden_attack_percent")) {}

AttackInfo::AttackInfo(const config::AttributeMap& attributes)
    : AttackInfo(base::ToInt(ValueOr(attributes, "attack")), attributes) {}

std::string AttackInfo::ToString() const {
    return base::Format("Attack: {0}\nAttackerEntityId: {1}\nAttackSourceType: {2}\nAttackerWeaponType: {3}\n"
                        "RangeType: {4}",
                        Attack, AttackerEntityId, AttackSourceType, AttackerWeaponType, RangeType);
}

} // namespace battle
