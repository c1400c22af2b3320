/*
 * Checks that rows refer to rows that exist, from a list of rules pairing key columns with the
 * cells that name them. ForEachBrokenReference first gathers the keys of a rule and then looks up
 * the values of its cells among them. Both steps go through ForEachCellValue, which finds the
 * tables by class name and the columns through the row's schema, and hands out the cells as text.
 */
#include "config/TableReferences.h"

#include "base/Text.h"
#include "config/TableCatalogue.h"
#include "config/Tables.h"
#include "config/table/RowSchema.h"

#include <algorithm>
#include <set>

namespace config {
namespace {

// One rule: the values found in `cells` must be among those found in `target`. Both are written in
// the notation that ForEachCellValue reads, with names apart by spaces.
struct Reference {
    std::string_view target;
    std::string_view cells;
};

// The target is one or more key columns.
constexpr Reference kRowReferences[] = {
    {"TbItem.ItemId TbEquipment.EquipmentId",
     "TbAllianceBonus.Item TbAllianceBoss.ItemId* TbAllianceBusiness.Award TbAllianceBusiness.Resource* "
     "TbAllianceDonate.ItemId* TbAllianceStore.ItemPurchase TbChapter.Item* TbChapter.IdleItem* TbChapterBox.Item* "
     "TbChapterChallenge.Item* TBFirstRecharge.ItemId* TbFund.ItemId* TbInvite.InviteReward* TbLevel.ItemId* "
     "TbLotto.MinimumItem TbMarket.ItemPurchase TBMonthlyGift.ImmediateItemId* TBMonthlyGift.DailyItemId* "
     "TbOnSale.ItemId* TbPermit.ItemId* TbRankTarget.ItemId* TbSigning.ItemId* TbStore.ItemId* TbTask.ItemId* "
     "TbTaskIntegral.ItemId*"},
    {"TbItem.ItemId",
     "TbAllianceStore.ItemResource TbAllianceTechnology.CostItem* TbAvatar.UpgradeItemCost TbEquipment.EvolveItem "
     "TbEquipment.EquipmentRebuildItem TbEquipment.DecomposeItem TbHeroBreak.UpgradeItemCost "
     "TbHeroUpgrade.UpgradeItemCost TbItem.DecomposeItem TbLotto.ItemId TbMarket.ItemResource TbStrengthen.Item* "
     "TbTalent.CostItem TbWeaponBreak.UpgradeItemCost TbWeaponUpgrade.UpgradeItemCost"},
    {"TbAttribute.Name",
     "TbAllianceTechnology.Attribute* TbAvatar.Attribute* TbBond.AttributeName TbBuff.AttributeName* "
     "TbCard.AttributeName* TbEnemy.AttributeName* TbEnemyLogic.AttributeName* TbEquipment.Attribute* "
     "TbEquipmentSuit.ExpandAttribute* TbHero.Attribute* TbHeroBreak.AttributeName* TbHeroBreak.Line "
     "TbHeroUpgrade.AttributeName* TbHeroUpgrade.Line TbItem.Attribute* TbLines.Attribute TBMonthlyGift.Attribute* "
     "TbSpirit.Attribute* TbStrengthen.Attribute* TbStrengthSuit.ExpandAttribute* TbTalent.Attribute "
     "TbWeapon.AttributeName* TbWeaponBreak.AttributeName* TbWeaponBreak.Line TbWeaponUpgrade.AttributeName* "
     "TbWeaponUpgrade.Line"},
    {"TbEntity.Id",
     "TbAvatar.BladeEffectId* TbAvatar.BladeWaveId TbAvatar.BattleEntityId TbBattleItem.EntityId "
     "TbBuff.EffectEntityId TbEnemyLogic.EntityId TbEnemyLogic.BulletId TbEnemyLogic.AttackEffectId "
     "TbEnemyLogic.AttackWaringId TbHandAnim.BulletIdList TbHero.EntityId TbHero.EffectEntityId "
     "TbHero.BulletEntityId TbSkin.CharacterEntityId TbSkin.HitEntityId TbSkin.FireBladeEntityId "
     "TbWeaponMerge.WeaponEntityId TbWeaponMerge.BulletEntityId TbWeaponMerge.ExtraEntityId TbWeaponMerge.HitEntityId"},
    {"QColor.Quality",
     "TbAvatar.Quality TbCard.Quality TbEquipment.EquipmentQuality TbEquipmentSuit.MinQuality TbHero.Quality "
     "TbItem.ItemQuality TbLotto.MinimumQuality TbWeapon.Quality"},
    {"TbWeapon.Id", "TbCard.EquipmentId TbItem.EffectWeapon TbWeaponBreak.WeaponId TbWeaponMerge.EquipmentId "
                    "TbWeaponUpgrade.WeaponId"},
    {"TbEnemy.Id", "TbChapterSpawn.SpecialEnemyId TbChapterSpawn.EnemyId* TbHero.EnemyId TbTDChapter.EnemyId*"},
    {"TbChapter.Id", "TbChapterBox.Chapter TbChapterChallenge.Chapter TbChapterSpawn.ChpaterId"},
    {"TbFunctionShow.Func", "TbFunctionShow.ParentFunc TbItem.JumpFuncNames TbTask.FunctionShowName"},
    {"TbTask.Id", "TbFunctionShow.TaskId TbHandbook.TaskId TbTask.PreId"},
    {"TbEquipment.EquipmentClass", "TbItem.EquipmentClass TbStrengthen.EquipmentClass"},
    {"TbEquipment.EquipmentId", "TbEquipment.EvolveTarget"},
    {"TbAlliance.Level", "TbAllianceTechnology.AllianceLevelRequirement"},
    {"TbBattleItem.Id", "TbEnemyLogic.BattleItemId*"},
    {"TbBuff.Id", "TbChapterChallenge.MonsterBuff* TbWeapon.BuffId"},
    {"TbCard.Id", "TbCard.UnlockCard TbCard.ExclusionCard"},
    {"TbChapterChallenge.Id", "TbChapterChallenge.PreId"},
    {"TbEnemyLogic.Id", "TbEnemy.LogicId"},
    {"TBFirstRecharge.FirstRechargeId", "TbStore.FirstRechargeId"},
    {"TbFund.FundId", "TbFund.PreFundId"},
    {"TbFund.FundId TbPermit.FundId TBMonthlyGift.GiftId", "TbStore.FundId"},
    {"TbHero.Id", "TbHeroBreak.HeroId TbHeroUpgrade.HeroId"},
    {"TbOnSale.Id", "TbStore.OnSaleId"},
    {"Shape.Id", "TbWeapon.Shape"},
    {"TbSounds.Id", "TbHero.FireSoundId TbWeapon.FireSoundId"},
    {"TbStoreTrans.RmbId", "TBMonthlyGift.Price TbStore.Rmb"},
    {"TbTerrain.Id", "TbChapter.TerrainId TbTDChapter.TerrainId"},
    {"TbWaveSpawnStrategy.StrategyId", "TbTDChapter.StrategyId"},
    {"TbWeaponLabel.Id", "TbBond.Label TbWeapon.Label*"},
    {"TbWeaponMerge.Id", "TbWeaponMerge.MergeResorce TbWeaponMerge.MergeTarget"},
};

// The name must match the class exactly, case included: TBFirstRecharge and TbFund both occur in
// the rules. The slot returned lies in the constant array of the catalogue, so the reference
// outlives this call.
const TableSlot& SlotNamed(const Tables& tables, std::string_view className) {
    const auto slots = TableSlots();
    const auto slot = std::ranges::find(slots, className, &TableSlot::ClassName);
    // A table that is not built counts as an error in the call, not as a table without rows;
    // otherwise its keys would seem to be missing and references to it would look broken.
    if (slot == slots.end() || !slot->In(tables))
        throw std::logic_error("a check names the unknown or unbuilt table " + std::string(className));
    return *slot;
}

} // namespace

void ForEachCellValue(const Tables& tables, std::string_view cells, const CellVisit& visit) {
    for (const std::string& cell : base::Tokens(cells)) {
        // Splits at the point and the star, so "TbChapter.Item*" gives TbChapter and Item; the
        // star itself is looked for in `cell` further down.
        const std::vector<std::string> names = base::Tokens(cell, ".*");
        const TableSlot& slot = SlotNamed(tables, names.at(0));
        for (const auto& row : slot.In(tables)->Rows()) {
            const RowSchema& schema = row->GetSchema();
            // With a star the name stands for the numbered columns Item1, Item2 and so on; without
            // one it is a single column, put in a vector of one so that the loop below serves
            // both.
            const auto columns =
                cell.ends_with('*') ? schema.Group(names.at(1)) : std::vector{schema.Find(names.at(1))};
            // The two lookups fail differently: a group without columns is empty, while a single
            // name that is not found leaves one null pointer.
            if (columns.empty() || !columns[0]) throw std::logic_error("a check names the unknown column " + cell);
            for (const Column* column : columns) {
                const std::string text = column->TextOf(*row);
                // A text cell is one value, even with commas or brackets in it. Other cells are
                // split at those signs, so a list written [101,0,205] gives 101, 0 and 205, of
                // which the 0 is then passed over. The strings live only while this loop runs, so
                // a visitor that wants to keep a value must copy it.
                for (const std::string& value :
                     column->CellOf<std::string>(*row) ? std::vector{text} : base::Tokens(text, "[,]"))
                    if (!value.empty() && value != "0") visit(slot.ClassName, *row, column->Name, value);
            }
        }
    }
}

// What `visit` receives holds references and views into the tables and into the running loop, so
// it is to be used within the call or copied.
void ForEachBrokenReference(const Tables& tables, const std::function<void(const BrokenReference&)>& visit) {
    for (const auto& [target, cells] : kRowReferences) {
        // A fresh set for each rule. Where the target lists several columns their keys are put
        // together, so a TbStore.FundId of 12 passes if TbFund, TbPermit or TBMonthlyGift has a
        // 12.
        std::set<std::string, std::less<>> keys;
        ForEachCellValue(tables, target,
                         [&](std::string_view, const ConfigRowBase&, std::string_view, const std::string& key) {
                             keys.insert(key);
                         });
        // Starts only once the keys are complete, so a row may name a later row of its own table,
        // as TbTask.PreId can.
        ForEachCellValue(
            tables, cells,
            [&](std::string_view table, const ConfigRowBase& row, std::string_view column, const std::string& value) {
                // Keys and values are compared as text, which lets number and text columns be
                // checked alike. Empty values and zeros do not get this far, so an unused cell is
                // not reported.
                if (!keys.contains(value)) visit({table, row, column, value, target});
            });
    }
}

} // namespace config
