/*
 * Looks up the names that table cells hold and reports each one that leads nowhere. Lists of cells
 * are paired with a yes-or-no lookup, so a new reference of a known sort needs only an entry in a
 * list. Several lookups ask the packer, whose assets, names and sprites must be gathered before
 * CheckReferences runs. A failed lookup becomes a fault at its cell and the walk goes on.
 */
#include "config/TableReferences.h"
#include "base/Text.h"
#include "tools/pack/AssetNames.h"
#include "tools/pack/Packer.h"
#include "tools/pack/tables/TableReport.h"
#include "ui/catalogue/EUIFormId.h"

namespace pack {
namespace {

constexpr std::string_view kSpriteCells =
    "TbAllianceTechnology.Icon TbAvatar.Icon TbAvatar.SkillIcon TbBuff.Icon TbCard.Icon TbChapterChallenge.Icon "
    "TbChapterChallenge.IconBg TbEmoji.Name TbEquipment.Icon TbFunctionShow.UnlockIcon TbHandbook.Icon TbHero.Icon "
    "TbHero.SkillIcon TbItem.Icon TbLotto.TitleIcon TbLotto.Bg TbLotto.Desbg TbOnSale.Banner TbStore.Icon "
    "TbTalent.TalentIcon TbTerrain.MainTerrainIcon TbTerrain.MainShadowIcon TbTerrain.RandomTerrainIcon* "
    "TbTerrain.RandomShadowIcon* TbWeapon.Icon TbWeaponLabel.Icon TbWeaponMerge.Icon";

struct Reference {
    std::string_view target;
    std::string_view cells;
};

// The target is the source that a name stands for, as in docs/content.md, with * in the name's place.
constexpr Reference kAssetReferences[] = {
    {"entities/*.xml", "TbEntity.AssetName"},
    {"sounds/*.xml", "TbSounds.SoundName"},
    {"materials/*.json", "TbOnSale.FontMaterial"},
    {"animations/skeletons/*.xml", "TbAvatar.Spine TbAvatar.BackSpine TbHero.Spine TbLotto.Icon"},
    {"animations/*.xml", "TbAvatar.AnimatorName"},
};

template <class Exists>
void Check(const TableReport& report, std::string_view cells, std::string_view what, Exists exists) {
    config::ForEachCellValue(report.Tables(), cells,
                             [&](std::string_view, const auto& row, std::string_view column, const std::string& value) {
                                 if (!exists(value))
                                     report.Fault(row, column, "'" + value + "' is no " + std::string(what));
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
    // A target may hold several names: "TbItem TbEquipment" is reported as "TbItem or
    // TbEquipment".
    config::ForEachBrokenReference(report.Tables(), [&](const config::BrokenReference& broken) {
        report.Fault(broken.row, broken.column,
                     "'" + broken.value + "' is no " + base::Replace(broken.target, " ", " or "));
    });
    for (const auto& [target, cells] : kAssetReferences)
        Check(report, cells, "source " + std::string(target),
              [&](const std::string& name) { return AssetExists(packer, target, name); });
    Check(report, kSpriteCells, "sprite", [&](const std::string& name) { return packer.HasSprite(name); });
    // These icons are in kSpriteCells too, so "sword" needs both a sprite "sword" and a sprite
    // "bag_sword".
    Check(report, "TbWeaponMerge.Icon", "sprite with \"bag_\" before it",
          [&](const std::string& name) { return packer.HasSprite("bag_" + name); });
    // Forms are looked up in the enum that is compiled in, so the packer is not asked.
    Check(report, "TbFunctionShow.PrefabUrl", "form",
          [](const std::string& name) { return base::ParseEnum<ui::EUIFormId>(name).has_value(); });
}

} // namespace pack
