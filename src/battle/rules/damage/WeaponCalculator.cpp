// The bag's weapons and the blade, from their base values, the cards, the bonds and what the player brought.
#include "base/Format.h"
#include "battle/rules/damage/Calculators.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/WeaponBase.h"
#include "config/content/CardTables.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BattleConstants.h"
#include "shell/util/Collections.h"
#include "startup/runtime/Logger.h"

namespace battle::PlayerCalculator {
namespace {

using namespace shell::BusinessConstants::AttrName;
using config::Tb;
using shell::AttributeDictById;
using shell::BusinessConstants::AttributeBasicValue::CritDamageBasePercent;
using shell::ExtensionDictionary::MergeDict;
using shell::Util::GetNewUnionDict;
using startup::Logger;

// Card attributes by what they apply to: weapons by weapon id, the blade, and the rest.
struct CardBonuses {
    AttributeDictById weapons;
    AttributeMap blade;
    AttributeMap other;
};

// A card goes whole into one group. A weapon id comes first, even if the card names blade
// attributes; otherwise a single blade attribute sends all of the card's entries to the blade.
CardBonuses SortCards(const BattleRoleData& run) {
    CardBonuses bonuses;
    for (const config::CardConfig* card : run.CurrentCard) {
        const AttributeMap& attributes = card->AttributeDict;
        if (attributes.empty())
            Logger::Error(base::Format("Error Card, Can not Get Attribute! Card Id:{0}", card->Id));
        else if (card->EquipmentId != 0)
            MergeDict(bonuses.weapons[card->EquipmentId], attributes);
        else if (std::ranges::any_of(attributes, [](const auto& entry) { return BladeAttrName.Contains(entry.first); }))
            MergeDict(bonuses.blade, attributes);
        else
            MergeDict(bonuses.other, attributes);
    }
    return bonuses;
}

// Counts by slot, so two slots with the same weapon of label 3 make a count of 2. Bonds reads
// these counts and must run afterwards.
void CountLabels(BattleRoleData& run) {
    run.LabelDict.clear();
    for (const config::WeaponMergeConfig* slot : run.CurrentMergeList)
        if (const config::WeaponConfig* weapon = Tb().TbWeapon->GetOrDefault(slot->EquipmentId))
            for (const int label : weapon->LabelList)
                ++run.LabelDict[label];
}

// A label whose count earns no bond gets no entry. The result is keyed by label, like
// OutsideAttrLabel, so that the two can be joined.
AttributeDictById Bonds(const BattleRoleData& run) {
    AttributeDictById bonds;
    for (const auto& [label, count] : run.LabelDict)
        if (const AttributeMap* bond = nullptr; Tb().TbBond->TryGetAttributeByLabelAmount(label, count, bond))
            bonds[label] = *bond;
    return bonds;
}

// Empty for a slot without a weapon, or, with an error logged, for one whose weapon has no base
// values. The shares are still unapplied in the result; FinishWeapon does that.
std::optional<AttributeMap> GatherSlot(const BattleRoleData& run, const config::WeaponMergeConfig& slot,
                                       const AttributeDictById& byWeapon, const AttributeDictById& byLabel) {
    if (slot.EquipmentId == 0) return std::nullopt;
    const auto* basics = base::Find(run.OutsideAttrRawWeaponAttr, slot.EquipmentId);
    if (!basics) {
        Logger::Error(base::Format("PlayerCalculator Error! 无法获得装备的基础属性，因此无法计算倍率属性，装备id: {0}",
                                   slot.EquipmentId));
        return std::nullopt;
    }
    AttributeMap attributes;
    // Ratios match the base values by position, so the order of both lists matters. Base values of
    // 10 and 2 with the single ratio 1.5 give 15 and 2, as a value past the end of the ratios
    // stays as it is.
    for (std::size_t i = 0; i < basics->size(); ++i) {
        const auto& [key, value] = (*basics)[i];
        attributes[key] = i < slot.RatioArray.size() ? value * slot.RatioArray[i] : value;
    }
    // Merged after the ratios, which therefore scale the base values alone and not the bonuses.
    MergeDict(attributes, base::ValueOr(byWeapon, slot.EquipmentId));
    for (const int label : Tb().TbWeapon->Get(slot.EquipmentId).LabelList)
        MergeDict(attributes, base::ValueOr(byLabel, label));
    return attributes;
}

// The bonuses for everything the hero fights with. Those named "weapon" leave the blade out.
struct CommonBonuses {
    // Must stay the first member. Members are initialised in the order of their declaration, so
    // rest receives the whole dictionary and each later one takes its own key out of it. What is
    // left at the end is merged unchanged into every weapon and the blade.
    AttributeMap rest;
    float attackShare = TakeAttribute(rest, AllAttackPercent);
    float weaponAttack = TakeAttribute(rest, AllWeaponAttack);
    float weaponAttackShare = TakeAttribute(rest, AllWeaponAttackPercent);
    float crit = TakeAttribute(rest, AllCritPercent);
    float weaponCrit = TakeAttribute(rest, AllWeaponCritPercent);
    float weaponCritDamage = TakeAttribute(rest, AllWeaponCritDamagePercent);
    float haste = TakeAttribute(rest, AllColdDownPercent);
    float weaponHaste = TakeAttribute(rest, AllWeaponColdDownPercent);
    float weaponBullets = TakeAttribute(rest, AllWeaponBulletAmount);
};

// Shares of one kind are summed before they are applied, not multiplied one after another. The
// share keys taken from the weapon disappear from it, so they cannot be applied again from the
// result.
void FinishWeapon(AttributeMap& weapon, const CommonBonuses& all) {
    // A cooldown of 10 with shares of 0.2, 0.1 and 0.1 becomes 6; a sum above 1 stops at zero.
    if (weapon.contains(ColdDown))
        LowerAttribute(weapon, ColdDown, all.haste + all.weaponHaste + TakeAttribute(weapon, ColdDownPercent));
    if (weapon.contains(Attack)) {
        // The flat bonus comes before the shares and is scaled by them: 10 plus 5 with shares of
        // 0.2 in all gives 18.
        weapon[Attack] += all.weaponAttack;
        RaiseAttribute(weapon, Attack, all.attackShare + all.weaponAttackShare + TakeAttribute(weapon, AttackPercent));
    }
    // From here to the bullet amount, a missing key is created from zero, so every finished weapon
    // has these three entries.
    weapon[CritPercent] += all.crit + all.weaponCrit;
    weapon[CritDamagePercent] += all.weaponCritDamage + CritDamageBasePercent;
    // The added 1 is the basic bullet: with no entry and no bonus the amount is 1.
    weapon[BulletAmount] += all.weaponBullets + 1;
    if (weapon.contains(Weapon::Range))
        RaiseAttribute(weapon, Weapon::Range, TakeAttribute(weapon, WeaponPercent::FlyRangePercent));
    // Comes last, so the shares above neither scale these entries nor take any from them.
    MergeDict(weapon, all.rest);
}

// Only the bonuses that are not limited to weapons are used here. The blade's attack must be final
// before the wave's is derived from it.
void FinishBlade(AttributeMap& blade, const CommonBonuses& all) {
    RaiseAttribute(blade, BladeAttack, TakeAttribute(blade, BladeAttackPercent) + all.attackShare);
    if (blade.contains(BladeColdDown))
        LowerAttribute(blade, BladeColdDown, all.haste + TakeAttribute(blade, BladeColdDownPercent));
    blade[BladeBulletAmount] += 1;
    blade[BladeCritPercent] += all.crit;
    blade[BladeCritDamagePercent] += CritDamageBasePercent;
    blade[BladeWaveBulletAmount] += 1;
    // The reduction is cut to a whole number first: 5 strikes less 2.7 leaves 3. The pointer stays
    // good because the read in between inserts nothing.
    if (float* strikes = base::Find(blade, BladeWaveAttackTimes))
        *strikes -= static_cast<float>(IntAttributeOf(blade, BladeWaveReduceAttackTimes));
    // With a blade attack of 100, shares of 0.3 in all and a ratio of 0.5, the blade ends at 130
    // and the wave at 65. Without a ratio the wave's attack is zero.
    blade[WaveAttack] = AttributeOf(blade, BladeAttack) * AttributeOf(blade, WaveDamageByBladeRatio);
    blade[WaveDamageCritDamagePercent] += CritDamageBasePercent;
    blade[WaveDamageCritPercent] += all.crit;
    MergeDict(blade, all.rest);
}

// Keys without a new name keep their own. Values add up, since a renamed key may meet one that
// already bears that name: 3 and 2 become 5.
template <class Names>
AttributeMap Renamed(const AttributeMap& attributes, const Names& names) {
    AttributeMap renamed;
    for (const auto& [key, value] : attributes)
        renamed[names.Find(key) ? *names.Find(key) : key] += value;
    return renamed;
}

} // namespace

// Works from the current cards and bag each time and, apart from the label counts, leaves the
// run's data as it was; RefreshWeapon stores the result.
Attributes RecalculateAttribute() {
    BattleRoleData& run = RoleData();
    const CardBonuses cards = SortCards(run);
    CountLabels(run);
    const AttributeDictById byWeapon = GetNewUnionDict(run.OutsideAttrWeapon, cards.weapons);
    const AttributeDictById byLabel = GetNewUnionDict(run.OutsideAttrLabel, Bonds(run));

    Attributes result;
    AttributeMap common;
    // A key that stands in both lists goes to both, and one in neither is dropped.
    for (const auto& [key, value] : cards.other) {
        if (SpecialAttrName.Contains(key)) result.special[key] = value;
        if (AllCommonAttrName.Contains(key)) common[key] = value;
    }
    MergeDict(result.special, run.OutsideAttrSpecial);
    MergeDict(common, run.OutsideAttrAllCommon);

    const CommonBonuses all{std::move(common)};
    // Every slot adds an entry, even an empty one, so that indexes match CurrentMergeList;
    // RefreshWeapon depends on that.
    for (const config::WeaponMergeConfig* slot : run.CurrentMergeList)
        if (auto& weapon = result.slots.emplace_back(GatherSlot(run, *slot, byWeapon, byLabel)))
            FinishWeapon(*weapon, all);
    result.blade = GetNewUnionDict(run.OutsideAttrBlade, cards.blade);
    FinishBlade(result.blade, all);
    return result;
}

void RefreshWeapon() {
    BattleRoleData& run = RoleData();
    Attributes attributes = RecalculateAttribute();

    // Drops the earlier weapons and leaves null wherever a slot gives none.
    run.CurrentEquipmentList.assign(attributes.slots.size(), nullptr);
    for (int i = 0; i < std::ssize(attributes.slots); ++i) {
        if (!attributes.slots[i]) continue;
        const config::WeaponMergeConfig& slot = *run.CurrentMergeList[i];
        run.CurrentEquipmentList[i] = std::make_shared<WeaponBase>(Tb().TbWeapon->Get(slot.EquipmentId), slot,
                                                                   *std::move(attributes.slots[i]), i);
    }
    run.SilverCoinPerRound = IntAttributeOf(attributes.special, GoldPerRound);
    run.BladeAttributeDict = std::move(attributes.blade);
    // Both read the run's own dictionary, so they must follow the move above, which empties the
    // local one.
    run.BladeNormalizedAttr = Renamed(run.BladeAttributeDict, BladeNormalizeDict);
    run.WaveNormalizedAttr = Renamed(run.BladeAttributeDict, WaveNormalizeDict);
}

} // namespace battle::PlayerCalculator
