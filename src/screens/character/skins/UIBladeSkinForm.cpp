/*
 * Supplies the blade page's part of the skin picker. Opening selects the current blade and calls
 * the shared ShowView, which comes back here through ShowSkin for the name, picture and bonuses,
 * and then through SpawnItem for the grid. The total over all blades is refreshed in the same
 * pass, so a wear or break event updates it too.
 */
#include "screens/character/skins/UIBladeSkinForm.h"

#include "config/content/AvatarTables.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/growth/AvatarServerData.h"
#include "screens/character/Display.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {

using shell::DataUtil::GetAttrChnNameAndAmountStr;

void BladeSkinItem::ShowMarks(int quality, bool canActivate, bool canStarUp) {
    SetQualitySprite(m_BgImg, QualityPrefix::ItemBg, quality);
    SetShown(m_CanActiveObj, canActivate);
    SetShown(m_CanStarUpObj, canStarUp);
}

void UIBladeSkinForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // Has to come before ShowView, which draws whatever id is selected; otherwise the page would
    // open on the previous selection.
    CurSelectAvatarId = playerdata::AvatarServerData::GetCurAvatarId(m_AvatarType);
    ShowView();
}

void UIBladeSkinForm::ShowSkin(const config::AvatarConfig& skin, bool isOwned) {
    ShowBlade(skin, isOwned);
    RefreshAllBladeAttr();
}

void UIBladeSkinForm::ShowBlade(const config::AvatarConfig& skin, bool isOwned) {
    SetText(m_TxtM_BladeName, skin.SkinName);
    ui::SetSpriteByPrefix(m_Img_Blade, Skins()->GetAvatarIcon(skin.AvatarId));
    SetText(m_TxtM_Title, isOwned ? "Bonuses Already Obtained" : "Unlock Bonuses: ");
    const auto [name, amount] = GetAttrChnNameAndAmountStr(skin.Attribute1, skin.Amount1);
    // An empty amount stands for a skin without a bonus: the name becomes "No Bonus" and the plus
    // sign is dropped. An amount of "5%" shows as "+5%".
    SetText(m_TxtM_AttrName, amount.empty() ? "No Bonus" : name);
    SetText(m_TxtM_AttriAmount, amount.empty() ? "" : "+" + amount);
    // Hides the bonus line in one case, the default skin once it is owned.
    SetShown(m_Trans_AttrParent, !isOwned || !Skins()->IsDefaultSkin(skin.AvatarId));
}

void UIBladeSkinForm::RefreshAllBladeAttr() {
    using playerdata::AttributeServerData;
    const std::string attribute = "blade_attack_percent";
    const auto sums =
        server::Block<AttributeServerData>().GetAttributeCache(AttributeServerData::AttributeCacheTypeEnum::Avatar);
    // Missing sums, a missing entry and a negative sum all end as 0, so the total is never below
    // zero: -2 gives 0 and 3 stays 3.
    const auto [name, amount] =
        GetAttrChnNameAndAmountStr(attribute, sums ? std::max(base::ValueOr(*sums, attribute), 0.f) : 0);
    SetText(m_TxtM_TotalAttriName, "All " + name + " Amplification:");
    SetText(m_TxtM_TotalAttriAmount, amount);
}

void UIBladeSkinForm::SpawnItem(int selectedIndex) {
    // Passes just a count and no cell callback, so it depends on an earlier Show. OnOpen provides
    // that, as it draws with no card picked. The callback reads _allSkinIds through the form, so
    // the cards see the refreshed list.
    if (selectedIndex == kKeepScroll) return m_CGridS_view->SetCountInPlace(static_cast<int>(_allSkinIds.size()));
    m_CGridS_view->Show<BladeSkinItem>(
        static_cast<int>(_allSkinIds.size()), this,
        [this](BladeSkinItem& cell, int index) { cell.Init(_allSkinIds.at(index), *this); });
    m_CGridS_view->ScrollTo(selectedIndex);
}

} // namespace screens
