/*
 * Fills the small parts of the weapon screen: attribute rows, milestone lines, the copies, the
 * cost slot and the tiles. The parts keep no state of the player's own; they ask WeaponData or
 * OwnedWeapons on each draw, so they are right only as of the last call. WeapSelfItem is the one
 * that follows amounts and redraws itself, while the others wait for the form to show them again.
 */
#include "screens/character/elf/WeaponWidgets.h"

#include "config/content/CardTables.h"
#include "config/content/WeaponGrowthTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/AttributeTables.h"
#include "screens/character/Display.h"

namespace screens {
namespace {

// Gives "+12" for an attribute that the step raises by 12, and an empty text when there is no next
// step or the step leaves that attribute alone. Level and star rows both fit, as each has an
// AttrList.
template <class Step>
std::string GainText(const Step* step, const std::string& attribute) {
    if (step)
        for (const auto& [name, amount] : step->AttrList)
            if (name == attribute) return fmt::format("+{}", amount);
    return {};
}

// Needs a weapon with a config row, which ShowByData has checked. The target is a text from the
// config and has no number. Other figures come from the server's record if the weapon is owned,
// with 0 for one it lacks, and from the config if not. Plain fractions keep three significant
// digits: 0.8 stays "0.8" and 12.345 becomes "12.3".
std::string ValueText(const WeaponData& weapon, const config::AttributeConfig& attribute) {
    if (attribute.Name == "target") return weapon.Config->GetTargetStr();
    const auto owned = weapon.Server();
    const float value =
        owned ? owned->attribute.Find(attribute.Name).value_or(0) : weapon.Config->GetAttrValue(attribute.Name);
    // The usual text rounds down, and would show a cooldown of 0.8 s as none.
    if (attribute.IsFloat && !attribute.IsPercent) return fmt::format("{:.3g}", value);
    return shell::DataUtil::GetAttrChnNameAndAmountStr(attribute.Name, value, false, 1).second;
}

} // namespace

void WeaponAttrItem::ShowByData() {
    if (!_data.WeaponData || !_data.WeaponData->Config) return;
    const WeaponData& weapon = *_data.WeaponData;
    const config::AttributeConfig& attribute = Tb().TbAttribute->Get(_data.AttrName);
    SetText(m_AttrName, attribute.NameCn);
    ui::SetSpriteByName(m_Icon, "weapon_" + _data.AttrName);
    SetText(m_AttrValue, ValueText(weapon, attribute));
    const std::string gain = _data.Tab == EGrowthTab::StarUp ? GainText(weapon.NextStar(), _data.AttrName)
                                                             : GainText(weapon.NextLevel(), _data.AttrName);
    // A weapon not owned has no step to take yet, so its gain stays blank even where the tables
    // have a next row.
    SetText(m_AttrValueAdd, weapon.Server() ? gain : "");
}

void WeaponAttrLineItem::Init(WeaponAttrLineItemData data, bool isUp) {
    _itemData = std::move(data);
    _isUp = isUp;
    ShowView();
}

void WeaponAttrLineItem::ShowView() {
    if (const auto* row = _itemData.WeaponUpgradeConfig)
        ShowMilestone(EGrowthTab::LevelUp, row->TargetLevel, AttributeText(row->Line, " +", row->LineValue, 1),
                      OwnedWeapons().IsGotWeapon(row->WeaponId, row->TargetLevel));
    if (const auto* row = _itemData.WeaponBreakConfig)
        ShowMilestone(EGrowthTab::StarUp, row->TargetStar, AttributeText(row->Line, " +", row->LineValue, 1),
                      OwnedWeapons().IsBroken(row->WeaponId, row->TargetStar));
}

void WeapSelfItem::Show(WeaponDataPtr weapon) {
    // Stored before the subscription, because ShowCopies reads it when an amount changes. A null
    // weapon follows an empty list of ids.
    _weapon = std::move(weapon);
    FollowAmounts(m_amounts, _weapon ? WeaponItemIds(_weapon->Id()) : std::vector<int>(),
                  {this, &WeapSelfItem::ShowCopies});
    ShowCopies();
}

void WeapSelfItem::ShowCopies() {
    if (!_weapon) return;
    const WeaponData& weapon = *_weapon;
    const bool isOwned = weapon.Config && weapon.Status() != EWeaponStatus::None;
    ShowStars(m_StarComp, isOwned ? weapon.Star() : 0);
    if (!isOwned) return;
    ui::SetSpriteByName(m_WeaponIcon, weapon.Config->Icon);
    SetQualitySprite(m_WeaponQualityImg, QualityPrefix::WeaponQuality, weapon.Config->Quality);
    // The record is read without a null test, which relies on the return above for a status of
    // None. After the last level the needed count passed here is 0.
    ShowProgress(m_WeaponBreakCount, m_Slider, weapon.Server()->amount, weapon.CopiesNeeded());
}

void WeapCostItem::OnSomeFuncShow(const config::ItemConfig& row) {
    // The base draws the slot as for any item, and that is what stays for a weapon not owned or a
    // slot without custom data. Otherwise the cost of the open tab's next step is drawn over it,
    // so TabType must be set before the slot is shown.
    ItemMono::OnSomeFuncShow(row);
    const auto weapon = _itemMonoData->CustomOptions.GetData<WeaponDataPtr>();
    if (!weapon || weapon->Status() == EWeaponStatus::None) return;
    weapon->TabType == EGrowthTab::StarUp ? ShowCost(row, weapon->NextStar()) : ShowCost(row, weapon->NextLevel());
}

void WeaponItem::Init(const WeaponAttrLineItemData& data) {
    const config::WeaponUpgradeConfig* step = data.WeaponUpgradeConfig;
    if (!step || !data.WeaponData || !data.WeaponData->Config) return;
    const WeaponData& weapon = *data.WeaponData;
    // The lock depends on this step's level, but the mark on the weapon as a whole: it appears on
    // every such tile while a star can be taken.
    ShowTile(weapon.Config->Icon, weapon.Config->Quality, step->TargetLevel,
             OwnedWeapons().IsGotWeapon(step->WeaponId, step->TargetLevel), weapon.Status() == EWeaponStatus::CanBreak);
}

void WeaponItem::ShowTile(const std::string& icon, int quality, int level, bool isUnlocked, bool isMarked) {
    ui::SetSpriteByName(m_WeaponIcon, icon);
    SetQualitySprite(m_WeaponQualityImg, QualityPrefix::ItemBg, quality);
    SetText(m_LvCount, shell::Util::LevelText(level));
    SetShown(m_LockGo, !isUnlocked);
    SetShown(m_UpGo, isMarked);
}

void WeaponCardItem::OnCreate() {
    // Reads the card at the time of the tap, so a tile that the list has filled anew tells its
    // present name. Before the first Init the name is empty.
    m_TipBtn->onClick.Add({this, [this] { OpenBubbleTip(_itemData ? _itemData->Name : "", m_BgTfs, m_BgOffsetY); }});
}

// The card must not be null. Its pointer is kept for the tip, so the row has to outlive the tile.
void WeaponCardItem::Init(const config::CardConfig* card, const WeaponData& weapon) {
    _itemData = card;
    const bool isUnlocked = OwnedWeapons().IsGotWeapon(card->EquipmentId, card->UnlockEquipmentLevel);
    // Unlike the plain tile, a locked card never gets the mark: one that unlocks at level 5 shows
    // only its lock until then, even if a star can be taken.
    ShowTile(card->Icon, card->Quality, card->UnlockEquipmentLevel, isUnlocked,
             isUnlocked && weapon.Status() == EWeaponStatus::CanBreak);
}

} // namespace screens
