/*
 * Adds up what a player's growth gives to the attributes, each amount filed under a source such as
 * "gem" or "talent". AddGrowth walks the player's records, looks up their table rows and feeds a
 * Strength that the caller owns. Weapons and heroes grow in steps, which Gains collects into their
 * own attributes and milestone lines. The two Rated functions use the same gains to fill in a copy
 * of a record, and AddGrowth takes the hero amounts from there.
 */
#include "backend/state/GrowthStrength.h"

#include "config/ConfigUtil.h"
#include "config/content/AvatarTables.h"
#include "config/content/EquipmentTables.h"
#include "config/content/HeroTables.h"
#include "config/content/ItemTables.h"
#include "config/content/LevelTables.h"
#include "config/content/WeaponGrowthTables.h"
#include "config/content/WeaponTables.h"

namespace backend {
namespace {

/// The numbered pairs of a row, which may be null.
void AddColumns(Strength& strength, const std::string& source, const config::ConfigRowBase* row,
                std::string_view names = "Attribute", std::string_view amounts = "Amount") {
    // Callers can pass a failed lookup straight in: a missing suit, gem or level row adds nothing.
    if (!row) return;
    for (const auto& [attribute, amount] : config::ConfigUtil::Get<std::string, float>(*row, names, amounts))
        strength.Add(source, attribute, amount);
}

void AddEquipment(Strength& strength, const config::Tables& tables, const Player& player) {
    config::RowList<config::EquipmentConfig> rows;
    for (const Equipment& piece : player.equipment) {
        const config::EquipmentConfig* row = tables.TbEquipment->GetOrDefault(piece.equipment_id);
        // A piece without a table row loses its rolled lines too, and leaves rows one short, which
        // also rules out the suit bonus below.
        if (!row) continue;
        rows.push_back(row);
        AddColumns(strength, "equipment", row);
        for (const base::Json& line : piece.params.lines)
            for (const auto& [attribute, amount] : line.items())
                strength.Add("equipment", attribute, amount.get<float>());
    }
    // The suit needs a known piece for every cell: with 6 cells, 5 rows give no bonus. The empty
    // check covers a player with neither cells nor pieces, where 0 equals 0.
    if (rows.size() != player.equipment_cell.size() || rows.empty()) return;
    const config::EquipmentConfig* weakest = tables.TbEquipment->GetConfigForSuitShow(rows);
    const auto* suit = tables.TbEquipmentSuit->GetConfigByPhaseAndQuality(weakest->Phase, weakest->EquipmentQuality);
    AddColumns(strength, "equipment", suit, "ExpandAttribute", "ExpandAmount");
}

// A slot's level needs a piece to strengthen; its gems count without one.
void AddCells(Strength& strength, const config::Tables& tables, const Player& player) {
    // min_element below would return the end of an empty list, which must not be dereferenced.
    if (player.equipment_cell.empty()) return;
    for (const EquipmentCell& cell : player.equipment_cell) {
        if (FindBy(player.equipment, &Equipment::equipment_class, cell.equipment_class))
            AddColumns(strength, "strengthen",
                       tables.TbStrengthen->GetConfig(cell.equipment_class, cell.strengthen_level));
        for (const int gemId : cell.gems)
            AddColumns(strength, "gem", tables.TbItem->GetOrDefault(gemId));
    }
    // Cells without a piece count here as well: levels 10, 10 and 4 give 4.
    const int lowest =
        std::ranges::min_element(player.equipment_cell, {}, &EquipmentCell::strengthen_level)->strengthen_level;
    const config::StrengthSuitConfig* suit = nullptr;
    // The last row that fits wins, so the table must be in rising order of RequireEveryLevel. With
    // rows for 5, 10 and 15 and a lowest level of 12, only the row for 10 counts; the tiers are
    // not summed.
    for (const config::StrengthSuitConfig* row : tables.TbStrengthSuit->DataList())
        if (row->RequireEveryLevel <= lowest) suit = row;
    AddColumns(strength, "strengthen", suit, "ExpandAttribute", "ExpandAmount");
}

/// What the steps taken so far have brought: each one's own attributes, and the milestone lines of some.
struct Gains {
    // Kept apart because weapons treat them differently: own attributes get a weapon prefix, lines
    // do not.
    Attributes own, lines;

    template <class Step>
    void Take(const Step* step) {
        // A step without a row is passed over, and the later ones still count.
        if (!step) return;
        for (const auto& [attribute, amount] : config::GatherAttributes(*step))
            own[attribute] += amount;
        if (!step->Line.empty()) lines[step->Line] += step->LineValue;
    }
};

// Row n is the step up from n, so a weapon at level 3 with 1 star takes upgrade rows 0, 1 and 2
// and break row 0.
Gains GainsOf(const config::Tables& tables, const Weapon& weapon) {
    Gains gains;
    for (int level = 0; level < weapon.level; ++level)
        gains.Take(tables.TbWeaponUpgrade->GetWeaponUpgradeConfig(weapon.weapon_id, level));
    for (int star = 0; star < weapon.star; ++star)
        gains.Take(tables.TbWeaponBreak->GetWeaponBreakConfig(weapon.weapon_id, star));
    return gains;
}

// A run starts each weapon from its table row, and adds the player's "weapon_<id>_..." attributes.
void AddWeapons(Strength& strength, const config::Tables& tables, const Player& player) {
    // Every weapon in the list counts. Its table row is left out here, since adding it would count
    // it twice in a run.
    for (const Weapon& weapon : player.weapon) {
        const Gains gains = GainsOf(tables, weapon);
        for (const auto& [attribute, amount] : gains.own)
            strength.Add("weapon", fmt::format("weapon_{}_{}", weapon.weapon_id, attribute), amount);
        for (const auto& [attribute, amount] : gains.lines)
            strength.Add("weapon", attribute, amount);
    }
}

} // namespace

// All heroes add their attributes, whether or not bool_wear is set. Talents without a table row
// are skipped.
void AddGrowth(Strength& strength, const config::Tables& tables, const Player& player) {
    AddEquipment(strength, tables, player);
    AddCells(strength, tables, player);
    for (const Talent& talent : player.talent)
        if (const config::TalentConfig* row = tables.TbTalent->GetOrDefault(talent.talent_id))
            strength.Add("talent", row->Attribute, row->Amount);
    AddWeapons(strength, tables, player);
    AddColumns(strength, "spirit", tables.TbSpirit->GetOrDefault(player.spirit.star));
    for (const Hero& hero : player.hero)
        for (const auto& [attribute, amount] : Rated(tables, hero).attribute)
            strength.Add("hero", attribute, amount);
}

// Works on a copy, so the stored record stays as it was. Any attributes it came with are replaced.
Weapon Rated(const config::Tables& tables, Weapon weapon) {
    const Gains gains = GainsOf(tables, weapon);
    weapon.attribute = gains.own;
    if (const config::WeaponConfig* row = tables.TbWeapon->GetOrDefault(weapon.weapon_id))
        for (const auto& [attribute, amount] : row->GetBasicProperty())
            weapon.attribute[attribute] += amount;
    // Milestone lines raise the grade but stay out of attribute: 120 from attributes and 30 from
    // lines make 150.
    weapon.grade = GradeOf(weapon.attribute) + GradeOf(gains.lines);
    return weapon;
}

// Unlike a weapon, a hero has its lines merged into attribute, so one GradeOf call covers them. At
// level 0 and star 0 only the table row counts.
Hero Rated(const config::Tables& tables, Hero hero) {
    Gains gains;
    for (int level = 0; level < hero.level; ++level)
        gains.Take(tables.TbHeroUpgrade->GetHeroUpgradeConfig(hero.hero_id, level));
    for (int star = 0; star < hero.star; ++star)
        gains.Take(tables.TbHeroBreak->GetByHeroIdAndStar(hero.hero_id, star));
    // A scratch Strength, started from the steps' gains, lets AddColumns add the hero's table row.
    Strength sum{.total = gains.own};
    AddColumns(sum, "hero", tables.TbHero->GetOrDefault(hero.hero_id));
    for (const auto& [attribute, amount] : gains.lines)
        sum.Add("hero", attribute, amount);
    hero.attribute = sum.total;
    hero.grade = GradeOf(hero.attribute);
    return hero;
}

} // namespace backend
