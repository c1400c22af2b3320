#include "base/Text.h"
#include "config/table/RowSchema.h"
#include "tools/pack/AssetNames.h"
#include "tools/pack/Packer.h"
#include "tools/pack/tables/TableReport.h"
#include "ui/catalogue/EUIFormId.h"

#include <set>

namespace pack {
namespace {

// `cells` lists Table.Column names; Column* stands for a numbered group. Empty cells and zeros refer to nothing.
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

constexpr std::string_view kSpriteCells =
    "TbAllianceTechnology.Icon TbAvatar.Icon TbAvatar.SkillIcon TbBuff.Icon TbCard.Icon TbChapterChallenge.Icon "
    "TbChapterChallenge.IconBg TbEmoji.Name TbEquipment.Icon TbFunctionShow.UnlockIcon TbHandbook.Icon TbHero.Icon "
    "TbHero.SkillIcon TbItem.Icon TbLotto.TitleIcon TbLotto.Bg TbLotto.Desbg TbOnSale.Banner TbStore.Icon "
    "TbTalent.TalentIcon TbTerrain.MainTerrainIcon TbTerrain.MainShadowIcon TbTerrain.RandomTerrainIcon* "
    "TbTerrain.RandomShadowIcon* TbWeapon.Icon TbWeaponLabel.Icon TbWeaponMerge.Icon";

// The target is the source that a name stands for, as in docs/content.md, with * in the name's place.
constexpr Reference kAssetReferences[] = {
    {"entities/*.xml", "TbEntity.AssetName"},
    {"sounds/*.xml", "TbSounds.SoundName"},
    {"materials/*.json", "TbOnSale.FontMaterial"},
    {"animations/skeletons/*.xml", "TbAvatar.Spine TbAvatar.BackSpine TbHero.Spine TbLotto.Icon"},
    {"animations/*.xml", "TbAvatar.AnimatorName"},
};

// Calls `visit` with every value in those cells that is not empty; a list cell has several.
template <class Visit>
void ForEachValue(const TableReport& report, std::string_view cells, Visit visit) {
    for (const std::string& cell : base::Tokens(cells)) {
        const std::vector<std::string> names = base::Tokens(cell, ".*");
        for (const auto& row : report.Table(names.at(0)).Rows()) {
            const config::RowSchema& schema = row->GetSchema();
            const auto columns =
                cell.ends_with('*') ? schema.Group(names.at(1)) : std::vector{schema.Find(names.at(1))};
            if (columns.empty() || !columns[0]) throw std::logic_error("a check names the unknown column " + cell);
            for (const config::Column* column : columns) {
                const std::string text = column->TextOf(*row);
                for (const std::string& value :
                     column->CellOf<std::string>(*row) ? std::vector{text} : base::Tokens(text, "[,]"))
                    if (!value.empty() && value != "0") visit(*row, column->Name, value);
            }
        }
    }
}

template <class Exists>
void Check(const TableReport& report, std::string_view cells, std::string_view what, Exists exists) {
    ForEachValue(report, cells, [&](const auto& row, std::string_view column, const std::string& value) {
        if (!exists(value)) report.Fault(row, column, "'" + value + "' is no " + std::string(what));
    });
}

bool AssetExists(const Packer& packer, std::string_view sourcePattern, const std::string& name) {
    const AssetName asset = AssetNameOf(base::Replace(sourcePattern, "*", name)).value();
    if (asset.kind.empty() || asset.kind == "Prefab") return packer.Assets().contains(asset.path);
    // Skeletons, animators and materials are found by their bare name, whatever folder they lie in.
    return packer.Names().contains(asset.kind) && packer.Names().at(asset.kind).contains(name);
}

} // namespace

void CheckReferences(const TableReport& report, const Packer& packer) {
    for (const auto& [target, cells] : kRowReferences) {
        std::set<std::string> keys;
        ForEachValue(report, target, [&](const auto&, std::string_view, const std::string& key) { keys.insert(key); });
        Check(report, cells, base::Replace(target, " ", " or "),
              [&](const std::string& key) { return keys.contains(key); });
    }
    for (const auto& [target, cells] : kAssetReferences)
        Check(report, cells, "source " + std::string(target),
              [&](const std::string& name) { return AssetExists(packer, target, name); });
    Check(report, kSpriteCells, "sprite", [&](const std::string& name) { return packer.HasSprite(name); });
    Check(report, "TbWeaponMerge.Icon", "sprite with \"bag_\" before it",
          [&](const std::string& name) { return packer.HasSprite("bag_" + name); });
    Check(report, "TbFunctionShow.PrefabUrl", "form",
          [](const std::string& name) { return base::ParseEnum<ui::EUIFormId>(name).has_value(); });
}

} // namespace pack
