/*
 * Fills the talent page with lines of talents and runs the popup in which one is learnt. RefreshUI
 * reads the talent table, wires and hides the popup, then fills the list, which asks
 * OnGetItemByIndex for its rows. A tap on a cell comes back through onSelectTalentSingleItem to
 * the popup, whose unlock button hands the talent to the container. The container sends the
 * request with RefreshUI as its callback, so the page is rebuilt from fresh data instead of being
 * patched.
 */
#include "screens/character/talents/TalentContainer.h"

#include "config/content/LevelTables.h"
#include "playerdata/growth/TalentServerData.h"
#include "screens/character/Display.h"
#include "server/commands/WebApi.h"
#include "ui/display/KeepOnCanvas.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {
namespace {

// How many lines are in sight above the one with the next talent.
constexpr int kLinesAhead = 3;

// Type 1 is asked for the ordinary talents of the lines, type 2 for the big ones in the side
// cells.
const config::TalentConfig* NextTalent(int talentType) {
    return server::Block<playerdata::TalentServerData>().GetNextTalentConfig(talentType);
}

bool CanPay(const config::TalentConfig& talent) {
    return OwnedAmount(talent.CostItem) >= talent.CostAmount;
}

} // namespace

void TalentInfoPopup::ShowByTalentId(int talentId, base::Vec3 worldPosition) {
    _talentConfig = &Tb().TbTalent->Get(talentId);
    GetNode()->SetActive(true);
    SetText(m_TxtTitle, _talentConfig->Describe2);
    SetText(m_TxtTitle2, _talentConfig->Describe2);
    ui::SetSpriteOfItem(m_ResourceImage, _talentConfig->CostItem);
    SetText(m_TxtRequireAmount, fmt::format("x{}", _talentConfig->CostAmount));
    FollowAmounts(m_amounts, {_talentConfig->CostItem}, {this, &TalentInfoPopup::ShowPrice});
    ShowPrice();
    const bool isLearnt = TalentSingleItemData::GetIsActive(*_talentConfig);
    SetShown(m_UnlockContainerGo, isLearnt);
    SetShown(m_LockContainerGo, !isLearnt);
    m_ContainerGo->SetPosition(worldPosition);
    // Comes after the position is set, since a later move could carry the box off the canvas
    // again.
    ui::KeepOnCanvas(*m_ContainerGo);
    ShowPageTitle(false);
}

// The box of a talent in the top line rises over the page's title, which gives way to it while it is up.
void TalentInfoPopup::ShowPageTitle(bool shown) {
    if (engine::Node* page = GetNode()->Parent()) SetShown(page->FindDescendant("PageTitle"), shown);
}

void TalentInfoPopup::ShowPrice() {
    if (_talentConfig) m_TxtRequireAmount->color = CanPay(*_talentConfig) ? base::kWhite : kShortageColor;
}

void TalentInfoPopup::Hide() {
    GetNode()->SetActive(false);
    ShowPageTitle(true);
}

void TalentInfoPopup::OnUnlock() {
    if (!CanPay(*_talentConfig)) return ui::UIExtension::OpenTips("Insufficient resources");
    // Hiding leaves _talentConfig set, so the row can still be handed on in the next step.
    Hide();
    UnlockAction(*_talentConfig);
}

void TalentContainer::RefreshUI() {
    _leftDatas = Tb().TbTalent->GetLeftTalentListData();
    _rightData = Tb().TbTalent->GetRightTalentData();
    m_TalentInfoPopup->UnlockAction = {this, &TalentContainer::OnUnlock};
    m_TalentInfoPopup->Hide();
    m_loopListView2->ApplyData(static_cast<int>(_leftDatas.size()), {this, &TalentContainer::OnGetItemByIndex});
    std::vector<int> prices;
    // Each cost item is followed once, however many talents ask for it: costs in items 5, 5, 7
    // give 5, 7.
    for (const config::TalentConfig* talent : Tb().TbTalent->DataList())
        if (std::ranges::find(prices, talent->CostItem) == prices.end()) prices.push_back(talent->CostItem);
    FollowAmounts(m_amounts, prices, {this, &TalentContainer::RedrawLines});
    const auto next =
        std::ranges::find_if(_leftDatas, [](const auto& line) { return server::Contains(line, NextTalent(1)); });
    m_loopListView2->ScrollTo(std::max(0, FlipIndex(static_cast<int>(next - _leftDatas.begin())) - kLinesAhead));
}

void TalentContainer::RedrawLines() {
    m_loopListView2->SetCountInPlace(static_cast<int>(_leftDatas.size()));
}

engine::Node* TalentContainer::OnGetItemByIndex(int index) {
    engine::Node* row = m_loopListView2->GetItem(0);
    const auto& talents = _leftDatas.at(FlipIndex(index));
    // front() below needs at least one talent.
    if (talents.empty()) return row;
    const int level = talents.front()->RequireLevel;
    row->GetComponent<TalentLineItem>()->BindData(
        {.Direction = TalentLineItemData::DirectionOf(FlipIndex(index)),
         .TalentConfigs = talents,
         .RequireLevel = level,
         .OnSelectTalentSingleItem = {this, &TalentContainer::onSelectTalentSingleItem},
         .NextTalentConfig = NextTalent(1),
         .RightTalentConfig = base::ValueOr(_rightData, level),
         .NextRightTalentConfig = NextTalent(2)});
    return row;
}

void TalentContainer::onSelectTalentSingleItem(TalentSingleItem* cell) {
    m_TalentInfoPopup->ShowByTalentId(cell->TalentSingleItemData.TalentConfig->Id,
                                      cell->GetNode()->Position() + base::Vec3(0, 0.7f, 0));
}

void TalentContainer::OnUnlock(const config::TalentConfig& talent) {
    server::Api().add_talent(talent.Id, {this, &TalentContainer::RefreshUI});
}

} // namespace screens
