/*
 * Shows the elf screen: the spirit with its attribute, and a grid with one tile for each weapon in
 * the table, owned or not. Each resume releases the old weapon data, creates it anew, sorts it and
 * hands the grid its new count. The grid then binds tiles by index into that list. Between resumes
 * a tile keeps itself up to date by following the amounts of the items that its weapon depends on.
 */
#include "screens/character/elf/UIElfForm.h"

#include "config/content/AvatarTables.h"
#include "config/content/WeaponGrowthTables.h"
#include "config/content/WeaponTables.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Slider.h"
#include "framework/localization/LocalizationComponent.h"
#include "playerdata/growth/AvatarServerData.h"
#include "playerdata/growth/SpiritServerData.h"
#include "screens/character/Display.h"
#include "screens/character/guides/UISpriteGuideForm.h"
#include "screens/hall/UITopBarForm.h"
#include "shell/util/AnimationUtil.h"
#include "ui/item/Creator.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {

// Binds the tile to a weapon. It may be called again with another one, so the weapon is stored
// first and the old subscriptions are replaced.
void ElfWeapItem::SetData(WeaponDataPtr weapon) {
    _WeaponData = std::move(weapon);
    // The copies, and the materials of the next level and the next star, which decide the mark.
    std::vector<int> held = WeaponItemIds(_WeaponData->Id());
    // At the highest level or star there is no next row, and so no material to follow.
    if (const auto* level = _WeaponData->NextLevel()) held.push_back(level->UpgradeItemCost);
    if (const auto* star = _WeaponData->NextStar()) held.push_back(star->UpgradeItemCost);
    FollowAmounts(m_amounts, held, {this, &ElfWeapItem::ShowWeapon});
    ShowWeapon();
}

// Also runs by itself when a followed amount changes, so it reads all it shows from _WeaponData.
void ElfWeapItem::ShowWeapon() {
    const WeaponDataPtr& weapon = _WeaponData;
    if (const config::WeaponConfig* row = weapon->Config) {
        if (const auto* label = Tb().TbWeaponLabel->GetOrDefault(row->Label2))
            ui::SetSpriteByName(m_WeaponType, label->Icon);
        ui::SetSpriteByName(m_WeaponIcon, row->Icon);
        SetQualitySprite(m_WeaponQualityImg, QualityPrefix::WeaponQuality, row->Quality);
        SetQualitySprite(m_WeaponQualityImgGray, QualityPrefix::WeaponQuality, row->Quality);
    }
    if (const auto owned = weapon->Server()) {
        const int needed = weapon->CopiesNeeded();
        SetText(m_WeaponLv, owned->level);
        SetText(m_WeaponBreakCount, shell::Util::FormatInt(owned->amount) + "/" + shell::Util::FormatInt(needed));
        // Holding 15 of 30 copies gives 0.5. When no more copies are needed the bar is full, which
        // also avoids a division by zero.
        m_Slider->SetValue(needed ? static_cast<float>(owned->amount) / static_cast<float>(needed) : 1);
    }
    const EWeaponStatus status = weapon->Status();
    // The status None stands for a weapon that the player does not own; it shows no stars, a grey
    // icon and the lock.
    const bool isLocked = status == EWeaponStatus::None;
    ShowStars(m_StarComp, isLocked ? 0 : weapon->Star());
    SetShown(m_LockGo, isLocked);
    SetShown(m_UnLockGo, !isLocked);
    SetShown(m_WeaponQualityImgGray, isLocked);
    ui::SetUISpriteGray(m_WeaponIcon, isLocked);
    // One mark serves both cases, a level-up and a star-up that can be done now.
    SetShown(m_UpGo, status == EWeaponStatus::CanLevelUp || status == EWeaponStatus::CanBreak);
}

void ElfWeapItem::OnClickWeapon() {
    if (!_WeaponData) return;
    // A copy, since the tile's own is released when the elf screen next redraws.
    OpenForm(EUIFormId::UIElfWeaponInfoForm, ui::Creator::Create<WeaponData>(_WeaponData->Id()));
    UISpriteGuideForm::CheckToNextStep();
}

void UIElfForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    if (!IsPreloadOpen()) UITopBarForm::SetSelectedInBottom(EUIFormId::UIElfForm);
}

void UIElfForm::OnResume() {
    UIFixBaseForm::OnResume();
    // The list is built here and not in OnOpen, so coming back from another form shows new levels,
    // stars and order.
    SpawnElfWeapItem();
}

void UIElfForm::SpawnElfWeapItem() {
    // The exchange empties the member before anything is released, so the list never holds
    // released data.
    for (const WeaponDataPtr& weapon : std::exchange(_weaponDataList, {}))
        ui::Creator::Release(weapon);
    ShowSpirit();
    for (const config::WeaponConfig* row : Tb().TbWeapon->DataList())
        _weaponDataList.push_back(ui::Creator::Create<WeaponData>(row->Id));
    // Greater-than order on the tuple puts owned weapons first, then more stars, then higher
    // quality. Owned with 2 stars and quality 4 comes before owned with 1 star and quality 5, and
    // both before any that is not owned. Stars are read for owned weapons only, and ties keep the
    // table's order.
    std::ranges::stable_sort(_weaponDataList, std::greater(), [](const WeaponDataPtr& weapon) {
        const bool isOwned = weapon->Status() != EWeaponStatus::None;
        return std::tuple(isOwned, isOwned ? weapon->Star() : 0, weapon->Config->Quality);
    });
    // Must follow the sort, since tiles find their weapon by its position in the list.
    m_CGridS_view->ApplyData(static_cast<int>(_weaponDataList.size()), {this, &UIElfForm::OnGetItemByRowColumn});
}

engine::Node* UIElfForm::OnGetItemByRowColumn(int index, int row, int column) {
    engine::Node* tile = m_CGridS_view->GetItem(0);
    tile->GetComponent<ElfWeapItem>()->SetData(_weaponDataList.at(index));
    return tile;
}

void UIElfForm::ShowSpirit() {
    const auto& elf = server::Block<playerdata::SpiritServerData>().ReadData();
    const config::SpiritConfig* row = elf ? Tb().TbSpirit->GetOrDefault(elf->star) : nullptr;
    // With no spirit, or no row for its star, the labels and _attrTuple stay as they were; an
    // empty name there makes the help bubble show its hint instead.
    if (!row) return;
    // Kept as a member because the help button shows the same name and amount later.
    _attrTuple = shell::DataUtil::GetAttrChnNameAndAmountStr(row->Attribute1, row->Amount1, false, 1);
    SetText(m_TxtM_AttriName, framework::JoinWords(_attrTuple.first, "Amplification"));
    SetText(m_TxtM_AttriAmount, _attrTuple.second);
    if (const auto skins =
            server::Block<playerdata::AvatarServerData>().GetAvatarTypeServerData(config::EAvatarType::spirit_skin))
        shell::Util::SetSkeletonDataAsset(m_Trans_elfSpine->GetComponent<engine::Animator>(),
                                          skins->GetCurAvatarSpine(), "idle");
}

void UIElfForm::Btn_skinEvent() {
    OpenForm(EUIFormId::UIElfSkinForm, config::EAvatarType::spirit_skin);
}

void UIElfForm::Btn_attrHelpEvent() {
    const auto& [name, amount] = _attrTuple;
    // An empty name means that ShowSpirit has found no attribute to show so far.
    OpenBubbleTip(name.empty() ? "Amplification is 0, \nPlease Unlock a New Skin" : name + "\n" + amount,
                  m_Btn_attrHelp->GetNode(), 40);
}

void UIElfForm::Btn_LottoEvent() {
    UISpriteGuideForm::CheckToNextStep();
    OpenForm(EUIFormId::UILottoWeaponForm);
}

} // namespace screens
