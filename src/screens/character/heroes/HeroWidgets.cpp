/*
 * Fills the widgets of the hero list and hero screen from the hero tables and the player's record.
 * The record is read afresh on each Show, so a widget holds only a row or line data and never a
 * copy of the hero's level or stars. HeroCardItem also follows the amounts of its upgrade
 * materials, to keep its red dot current. HeroCostItem finds its price again from the hero id and
 * tab that its slot carries.
 */
#include "screens/character/heroes/HeroWidgets.h"

#include "config/content/HeroTables.h"
#include "playerdata/growth/HeroServerData.h"
#include "screens/character/Display.h"

namespace screens {
namespace {

const playerdata::HeroServerData& Heroes() {
    return server::Block<playerdata::HeroServerData>();
}

} // namespace

void HeroCardItem::Init(int index, const config::HeroConfig* hero) {
    _heroConfig = hero;
    // Taken for the level and star held now; another Init is needed to follow the materials of a
    // later step. A hero not owned, or a missing row, adds none.
    std::vector<int> materials;
    if (const auto owned = Heroes().GetHero(hero->Id)) {
        if (const auto* level = Tb().TbHeroUpgrade->GetHeroUpgradeConfig(hero->Id, owned->level))
            materials.push_back(level->UpgradeItemCost);
        if (const auto* star = Tb().TbHeroBreak->GetByHeroIdAndStar(hero->Id, owned->star))
            materials.push_back(star->UpgradeItemCost);
    }
    FollowAmounts(m_amounts, materials, {this, &HeroCardItem::Show});
    Show();
}

void HeroCardItem::Show() {
    const int id = _heroConfig->Id;
    // Empty for a hero not yet owned, who then gets no stars and a blank level.
    const auto owned = Heroes().GetHero(id);
    SetText(m_NameTmp, _heroConfig->Name);
    ui::SetSpriteByName(m_IconImg, _heroConfig->Icon);
    SetQualitySprite(m_IconBgImg, QualityPrefix::HeroCardBg, _heroConfig->Quality);
    SetShown(m_UnActiveTf, !Heroes().IsHeroUnLock(id));
    SetShown(m_WearTf, Heroes().IsHeroEquip(id));
    ShowStars(m_StarComp, owned ? owned->star : 0);
    SetText(m_LvTmp, owned ? shell::Util::LevelText(owned->level) : "");
    SetShown(m_RedPointTf, Heroes().IsHeroUpgrade(id) || Heroes().IsHeroBreak(id));
}

void HeroCardItem::OnClickBtn() {
    OpenForm(EUIFormId::UIHeroForm, _heroConfig);
}

void HeroAttrLineItem::Init(const HeroAttrLineData& line, bool isUp) {
    _itemData = line;
    _isUp = isUp;
    ShowView();
}

// Both are called, but each returns without effect when its row is null, so the one that is set
// fills the line.
void HeroAttrLineItem::ShowView() {
    ShowLevelUp();
    ShowBreak();
}

void HeroAttrLineItem::ShowLevelUp() {
    if (const auto* row = _itemData.UpgradeConfig)
        ShowMilestone(EGrowthTab::LevelUp, row->TargetLevel, AttributeText(row->Line, " +", row->LineValue),
                      Heroes().IsHeroGotLv(row->HeroId, row->TargetLevel));
}

void HeroAttrLineItem::ShowBreak() {
    if (const auto* row = _itemData.BreakConfig)
        ShowMilestone(EGrowthTab::StarUp, row->TargetStar, AttributeText(row->Line, " +", row->LineValue),
                      Heroes().IsHeroGotStar(row->HeroId, row->TargetStar));
}

void HeroSelfItem::Show(int heroId) {
    const auto owned = Heroes().GetHero(heroId);
    const config::HeroConfig* hero = Tb().TbHero->GetOrDefault(heroId);
    // Set before the early return, so that a missing hero clears the stars of the one shown
    // before; the other controls keep their content.
    ShowStars(m_StarComp, owned && hero ? owned->star : 0);
    if (!owned || !hero) return;
    ui::SetSpriteByPrefix(m_Icon, hero->Icon);
    SetQualitySprite(m_QualityImg, QualityPrefix::WeaponQuality, hero->Quality);
    const auto* step = Tb().TbHeroUpgrade->GetHeroUpgradeConfig(heroId, owned->level);
    // Without a row for the current level the cost is passed as 0.
    ShowProgress(m_CostCount, m_Slider, owned->amount, step ? step->UpgradeCost : 0);
}

void HeroCostItem::OnSomeFuncShow(const config::ItemConfig& row) {
    ItemMono::OnSomeFuncShow(row);
    // The slot must have been shown with a Subject as its data, as UIHeroForm::ShowCost does. The
    // tab chooses between the star table and the level table.
    const auto [heroId, tab] = _itemMonoData->CustomOptions.GetData<Subject>();
    const auto owned = Heroes().GetHero(heroId);
    if (!owned) return;
    if (tab == EGrowthTab::StarUp)
        ShowCost(row, Tb().TbHeroBreak->GetByHeroIdAndStar(heroId, owned->star));
    else
        ShowCost(row, Tb().TbHeroUpgrade->GetHeroUpgradeConfig(heroId, owned->level));
}

} // namespace screens
