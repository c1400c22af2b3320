/*
 * Shows one hero at a time, with a tab for levels and a tab for stars, and pages through the hero
 * list. _heroConfig is the current hero and _doubleSideSelect the page; UpdateCurrentHero brings
 * the first into line with the second. Turning a page or receiving a Hero event redraws the top
 * and then the open tab. The action buttons only send requests, and the new state is read from the
 * player's record when the event comes.
 */
#include "screens/character/heroes/UIHeroForm.h"

#include "config/content/HeroTables.h"
#include "engine/animation/Animator.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/growth/HeroServerData.h"
#include "screens/character/Display.h"
#include "server/commands/WebApi.h"
#include "server/reddot/EventTypes.h"
#include "shell/util/AnimationUtil.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {
namespace {

using playerdata::HeroServerData;

const HeroServerData& Heroes() {
    return server::Block<HeroServerData>();
}

// The row type picks the constructor of HeroAttrLineData, so level rows fill UpgradeConfig and
// star rows fill BreakConfig.
template <class Rows>
std::vector<HeroAttrLineData> LinesOf(const Rows& rows) {
    return {rows.begin(), rows.end()};
}

} // namespace

void UIHeroForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _heroConfig = UserData<const config::HeroConfig*>().value_or(nullptr);
    // Without a hero the form asks to close, yet events and clicks may still arrive; hence the
    // null checks in the handlers below.
    if (!_heroConfig) return CloseWithError(this, "UIHeroForm Open Error");
    InitTop();
    ShowTop();
    ShowLvUp(false);
}

void UIHeroForm::OnRegisterEvent() {
    Listen(server::EFirstType::Hero, {this, &UIHeroForm::OnRefresh});
}

void UIHeroForm::OnRefresh() {
    if (!_heroConfig) return;
    // The list is read again and the same hero looked up in it, since its place may have changed.
    InitTop();
    OnPageTurned();
}

// A hero not owned yields a default record, so callers can read level and star without a test.
server::Hero UIHeroForm::Record() const {
    const auto owned = Heroes().GetHero(_heroConfig->Id);
    return owned ? *owned : server::Hero{};
}

void UIHeroForm::InitTop() {
    _allHeroConfigs = Heroes().GetHeroConfigs();
    // For a hero not in the list this equals the list's size, a page that does not exist;
    // UpdateCurrentHero's range check then leaves _heroConfig alone.
    const auto page = std::ranges::find(_allHeroConfigs, _heroConfig) - _allHeroConfigs.begin();
    _doubleSideSelect.Init(static_cast<int>(page), static_cast<int>(_allHeroConfigs.size()))
        .SetClickAction({this, &UIHeroForm::OnPageTurned}, {this, &UIHeroForm::OnPageTurned});
    UpdateCurrentHero();
}

void UIHeroForm::UpdateCurrentHero() {
    if (_doubleSideSelect.CurrentPage < std::ssize(_allHeroConfigs))
        _heroConfig = _allHeroConfigs[_doubleSideSelect.CurrentPage];
}

void UIHeroForm::OnPageTurned() {
    UpdateCurrentHero();
    ShowTop();
    RefreshBottom();
}

void UIHeroForm::ShowTop() {
    SetShown(m_Btn_left, !_doubleSideSelect.IsFirst());
    SetShown(m_Btn_right, !_doubleSideSelect.IsLast());
    SetText(m_TxtM_hearoName, _heroConfig->Name);
    shell::Util::SetSkeletonDataAsset(m_Trans_skeleton->GetComponentInChildren<engine::Animator>(), _heroConfig->Spine,
                                      "idle");
    ui::SetSpriteByName(m_Img_skill, _heroConfig->SkillIcon);
    SetText(m_TxtM_skillName, _heroConfig->SkillName);
    SetQualitySprite(m_Img_heroName, QualityPrefix::HeroTitleBg, _heroConfig->Quality);
    // Offered only for a hero that is unlocked and not already worn.
    SetShown(m_Btn_wear, Heroes().IsHeroUnLock(_heroConfig->Id) && !Heroes().IsHeroEquip(_heroConfig->Id));
}

// Must run before ShowBottom and ShowCost, which both read _curTabId.
void UIHeroForm::RefreshTab(ETabType tab) {
    _curTabId = tab;
    SetShown(m_Trans_LvUpBg, tab == ETabType::LevelUp);
    SetShown(m_Trans_StarupBg, tab == ETabType::StarUp);
}

void UIHeroForm::ShowBottom() {
    SetShown(m_Trans_LevelUp, _curTabId == ETabType::LevelUp);
    SetShown(m_Trans_StarUp, _curTabId == ETabType::StarUp);
    SetText(m_TxtM_grade, Record().grade);
    SetText(m_TxtM_heroLv, shell::Util::LevelText(Record().level));
    SetShown(m_Trans_Max, Heroes().IsHeroMax(_heroConfig->Id));
    m_HeroSelfItem->Show(_heroConfig->Id);
}

void UIHeroForm::RefreshBottom() {
    _curTabId == ETabType::StarUp ? ShowStarUp(false) : ShowLvUp(false);
}

// A null step hides the cost row. The hero id and tab go along as the slot's data, from which
// HeroCostItem looks up the same step.
template <class Step>
void UIHeroForm::ShowCost(const Step* step) {
    SetShown(m_Trans_CostLayout, step);
    if (step)
        m_HeroCostItem->Show(step->UpgradeItemCost, step->UpgradeItemAmount,
                             {.Data = HeroCostItem::Subject(_heroConfig->Id, _curTabId)});
}

// Shows the player's present total of the step's attribute, with the step's gain beside it. At the
// maximum the gain is blank and the row serves only to name the attribute; with no row both texts
// stay as they were.
template <class Step>
void UIHeroForm::ShowGain(const Step* step, bool isMax) {
    if (!step) return;
    const auto text = [&](float amount) {
        return shell::DataUtil::GetAttrChnNameAndAmountStr(step->AttributeName1, amount, true).second;
    };
    SetText(m_TxtM_hp, text(server::Block<playerdata::AttributeServerData>().GetAttribute(step->AttributeName1)));
    SetText(m_TxtM_hpAdd, isMax ? "" : "+" + text(step->AttributeValue1));
}

void UIHeroForm::ShowLvUp(bool isUp) {
    if (!_heroConfig) return;
    _isShowLevelUp = isUp;
    RefreshTab(ETabType::LevelUp);
    ShowBottom();
    const int id = _heroConfig->Id;
    const server::Hero hero = Record();
    // The status is a set of flags; any nonzero result of the mask means that a level-up is due.
    const bool isDue = Heroes().GetHeroStatus(id) & HeroServerData::ConfigUp;
    ShowCost(isDue ? Tb().TbHeroUpgrade->GetHeroUpgradeConfig(id, hero.level) : nullptr);
    SetLvUpAttr(hero, Heroes().IsHeroMax(id));
    SetShown(m_Btn_LevelUp, isDue);
    // Shown for an unlocked hero below the maximum with no level due; it leads to the star tab.
    SetShown(m_Btn_LevelUpSkip, Heroes().IsHeroUnLock(id) && !Heroes().IsHeroMax(id) && !isDue);
    SpawnLvUp(hero);
}

void UIHeroForm::SetLvUpAttr(const server::Hero& hero, bool isMax) {
    // At the maximum the row of level 0 stands in, since only its attribute name is needed.
    ShowGain(Tb().TbHeroUpgrade->GetHeroUpgradeConfig(_heroConfig->Id, isMax ? 0 : hero.level), isMax);
}

void UIHeroForm::SpawnLvUp(const server::Hero& hero) {
    const auto& rows = Tb().TbHeroUpgrade->GetHeroUpgradeConfigLines(_heroConfig->Id);
    // Filled before Show, and kept in a member because the callback reads it by index whenever a
    // line is filled.
    _lvUpAttrLineItemDatas = LinesOf(rows);
    m_CListS_weaponAttrList->Show<HeroAttrLineItem>(
        static_cast<int>(rows.size()), this,
        [this](HeroAttrLineItem& line, int index) { line.Init(_lvUpAttrLineItemDatas.at(index), _isShowLevelUp); });
    // Counts the rows whose starting level the hero has passed: with rows starting at 4, 9 and 14
    // and a hero at level 10, two are reached, and the list scrolls by that count.
    const auto reached = std::ranges::count_if(rows, [&](const auto* row) { return row->CurrentLevel < hero.level; });
    m_CListS_weaponAttrList->ScrollTo(FirstMilestoneShown(static_cast<int>(reached)));
}

void UIHeroForm::ShowStarUp(bool isUp) {
    if (!_heroConfig) return;
    _isStarUp = isUp;
    RefreshTab(ETabType::StarUp);
    ShowBottom();
    const int id = _heroConfig->Id;
    const server::Hero hero = Record();
    _starUpAttrLineItemDatas = LinesOf(Tb().TbHeroBreak->GetHeroBreakConfigLines(id));
    m_CListS_starUpList->Show<HeroAttrLineItem>(
        static_cast<int>(_starUpAttrLineItemDatas.size()), this,
        [this](HeroAttrLineItem& line, int index) { line.Init(_starUpAttrLineItemDatas.at(index), _isStarUp); });
    // The star itself serves as the count of milestones reached, where the level tab has to count
    // rows.
    m_CListS_starUpList->ScrollTo(FirstMilestoneShown(hero.star));
    SetStarUpAttr(hero, Heroes().IsHeroMax(id));

    const bool isDue = Heroes().GetHeroStatus(id) & HeroServerData::ConfigBreak;
    ShowCost(isDue ? Tb().TbHeroBreak->GetByHeroIdAndStar(id, hero.star) : nullptr);
    SetShown(m_Btn_StarUp, isDue);
    // Zero when a star-up is due, at the maximum or for a locked hero, which hides both the tip
    // and the skip button. DiffLvStarUp is asked only when none of these holds.
    const int levelsToGo =
        isDue || Heroes().IsHeroMax(id) || !Heroes().IsHeroUnLock(id) ? 0 : Heroes().DiffLvStarUp(id);
    SetText(m_TxtM_starUpTip, base::Format("Can Ascend Stars After Leveling Up {0} More Times", levelsToGo));
    SetShown(m_TxtM_starUpTip, levelsToGo != 0);
    SetShown(m_Btn_StarUpSkip, levelsToGo != 0);
}

void UIHeroForm::SetStarUpAttr(const server::Hero& hero, bool isMax) {
    const config::TbHeroBreak& stars = *Tb().TbHeroBreak;
    const int id = _heroConfig->Id;
    const config::HeroBreakConfig* next = stars.GetByHeroIdAndStar(id, hero.star);
    // With no row for the current star, another row is fetched just to name the attribute, and the
    // missing step is treated as the maximum so that no gain is shown.
    ShowGain(next ? next : stars.NextBreakLv(id, 0, 0), isMax || !next);
}

void UIHeroForm::Btn_skinEvent() {
    if (_heroConfig) OpenBubbleTip(_heroConfig->SkillDescribe, m_Img_skill->GetNode(), 70);
}

void UIHeroForm::Btn_leftEvent() {
    // Only turns the selector; the click actions set in InitTop run OnPageTurned, which redraws.
    _doubleSideSelect.Last();
}

void UIHeroForm::Btn_rightEvent() {
    _doubleSideSelect.Next();
}

void UIHeroForm::Btn_wearEvent() {
    if (_heroConfig) server::Api().hero_wear(_heroConfig->Id, &ShowAwards);
}

void UIHeroForm::Btn_LevelUpEvent() {
    // Nothing is redrawn here: the reply goes to ShowAwards, and the screen follows through
    // OnRefresh on the Hero event.
    if (_heroConfig) server::Api().hero_upgrade(_heroConfig->Id, &ShowAwards);
}

void UIHeroForm::Btn_StarUpEvent() {
    if (_heroConfig) server::Api().hero_break(_heroConfig->Id, &ShowAwards);
}

// The two skip buttons cross over: this one opens the star tab, and the star tab's opens the level
// tab.
void UIHeroForm::Btn_LevelUpSkipEvent() {
    ShowStarUp(false);
}

void UIHeroForm::Btn_StarUpSkipEvent() {
    ShowLvUp(false);
}

void UIHeroForm::Btn_levelUpTabEvent() {
    ShowLvUp(false);
}

void UIHeroForm::Btn_starUpTabEvent() {
    ShowStarUp(false);
}

void UIHeroForm::Btn_ExitEvent() {
    OpenForm(EUIFormId::UIHeroMainForm);
}

} // namespace screens
