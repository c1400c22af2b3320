/*
 * Builds a weapon's working numbers once, from its finished attributes and its row in the weapon
 * table. The values are copied out of AttrDict, so a later change to the dictionary does not reach
 * fields such as Attack or Range.
 */
#include "battle/rules/data/WeaponBase.h"

#include "base/Math.h"
#include "config/content/WeaponTables.h"
#include "shell/constants/AttrName.h"

namespace battle {

namespace AttrName = shell::BusinessConstants::AttrName;

WeaponBase::WeaponBase(const config::WeaponConfig& weaponConfig, const config::WeaponMergeConfig& mergeConfig,
                       AttributeMap attributes, int index) {
    WeaponConfig = &weaponConfig;
    MergeConfig = &mergeConfig;
    IdType = static_cast<EquipmentIdType>(weaponConfig.Id);
    Index = index;
    // The attributes are moved in before the reads below, which must therefore use AttrDict and
    // not the emptied parameter.
    AttrDict = std::move(attributes);
    ColdDown.SetValue(AttributeOf(AttrDict, AttrName::ColdDown));
    TargetType = static_cast<EquipmentTargetType>(IntAttributeOf(AttrDict, AttrName::Target));
    Attack.SetValue(IntAttributeOf(AttrDict, AttrName::Attack));
    Range.SetValue(AttributeOf(AttrDict, AttrName::Weapon::Range));
    BulletCount.SetValue(CountAttributeOf(AttrDict, AttrName::BulletAmount));
    BulletSpeed.SetValue(weaponConfig.BulletMoveSpeed);
    WeaponRotateSpeed.SetValue(weaponConfig.WeaponRotateSpeed);
    BulletRotateSpeed.SetValue(weaponConfig.BulletRotateSpeed);
    Penetrate.SetValue(IntAttributeOf(AttrDict, AttrName::Weapon::Penetrate));
    // The first target counts as well as those passed through: a penetration of 2 allows 3 hits.
    DamageTimes = base::WrappingAdd(Penetrate.Value(), 1);
    const float interval = AttributeOf(AttrDict, AttrName::Weapon::DamageIntervalOfSameUnit);
    // A missing, zero or negative interval becomes 1.
    DamageIntervalOfSameUnit = interval > 0 ? interval : 1;
}

} // namespace battle
