/*
 * Draws the tiles and level badges of the talent tree and opens the window that describes a
 * talent. A press selects a tile, and the click then fills one of the two windows named in its
 * data, moves it under the tile and places it. From then on Update watches for a press elsewhere
 * or a move of the tree and puts the window away. As a window changes parent with the tile that
 * opens it, a tile hides it only while it is still its own child.
 */
#include "screens/character/talents/TalentTreeWidgets.h"

#include "config/content/LevelTables.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/widgets/Flow.h"
#include "engine/widgets/ScrollView.h"
#include "playerdata/growth/TalentServerData.h"
#include "screens/character/Display.h"
#include "server/routing/MainSceneData.h"
#include "ui/display/KeepOnCanvas.h"

namespace screens {
namespace {

// In world units, five of the canvas: more than a tile drifts while the tree stands, less than any scroll.
constexpr float kMovedFar = 0.05f;

// A null talent counts as not learnt.
bool IsLearnt(const config::TalentConfig* talent) {
    return talent && server::Block<playerdata::TalentServerData>().TalentActivated(talent->Id);
}

} // namespace

bool TalentChildItemData::IsActivated() const {
    return IsLearnt(CurrentTalentConfig);
}

bool TalentChildItemData::IsEnoughExceptMoney() const {
    const config::TalentConfig* row = CurrentTalentConfig;
    if (!row || IsActivated() || server::Player().level < row->RequireLevel) return false;
    // A PreId of 0 marks a talent with nothing before it; for others the one before must be
    // learnt.
    return row->PreId == 0 || IsLearnt(row->preTalentConfig);
}

void TalentChildItemDescriptionWindow::Init(const TalentChildItemData& data, engine::Node* parent) {
    const config::TalentConfig* row = data.CurrentTalentConfig;
    if (!row) return Logger::Error("data is null !!");
    // The copy comes before ShowPrice, which reads the talent from it, now and at later changes of
    // the amount.
    _data = data;
    GetNode()->SetParent(parent);
    GetNode()->SetLocalPosition({0, 0, 0});
    SetText(title, row->Describe2);
    FollowAmounts(m_amounts, {row->CostItem}, {this, &TalentChildItemDescriptionWindow::ShowPrice});
    ShowPrice();
    if (costIconImage) ui::SetSpriteOfItem(costIconImage, row->CostItem);
}

void TalentChildItemDescriptionWindow::ShowPrice() {
    const config::TalentConfig* row = _data.CurrentTalentConfig;
    if (!row) return;
    const std::string cost = base::Format("x{0}", row->CostAmount);
    SetText(costNumText,
            OwnedAmount(row->CostItem) < row->CostAmount ? shell::Util::ChangeRichTextColor(cost, "e60b0f") : cost);
}

void TalentChildItemDescriptionWindow::OnButtonClick() {
    _buttonClickCb(_data);
    GetNode()->SetActive(false);
}

void TalentChildItem::InitLeftItem(const TalentChildItemData& data) {
    InitRightItem(data);
    // The path repeats every six tiles: places 0 and 1 show the left line, 2 and 3 the bottom one,
    // 4 and 5 the right one. Index 8 is place 2 and shows the bottom line, but index 2 itself
    // shows none.
    const int place = data.TalentItemIndex % 6;
    SetShown(lineLeft, place < 2);
    SetShown(linBottom, (place == 2 || place == 3) && data.TalentItemIndex != 2);
    SetShown(lineRight, place > 3);
    for (const auto& line : {lineLeft, linBottom, lineRight})
        if (line) line->sprite = data.IsActivated() ? activatedLineSprite : notActiveLineSprite;
}

void TalentChildItem::InitRightItem(const TalentChildItemData& data) {
    const config::TalentConfig* row = data.CurrentTalentConfig;
    if (!row) return Logger::Error("data is null !!");
    _data = data;
    ui::SetSpriteByPrefix(icon, row->TalentIcon);
    const engine::SpritePtr& tile = data.IsActivated() ? activeBg : data.IsUpgradable() ? upgradableBg : dimBg;
    // Must come before the tile is set: it greys icon and background alike, and the branch below
    // clears the background again when a tile picture carries the state.
    SetGray(!data.IsActivated());
    if (tile) {
        iconBg->sprite = tile;
        iconBg->grey = false;
    }
    SetText(TxtMIndex, base::Format("{0} - {1}", row->Id, row->PreId));
    SetShown(upgradeObj, data.IsUpgradable());
}

void TalentChildItem::SetGray(bool isGray) {
    icon->grey = iconBg->grey = isGray;
}

void TalentChildItem::OnPointerDown(const engine::PointerEvent&) {
    // Lets Update tell the press that selects this tile from a later one; without it the same
    // press could deselect the tile in the frame it was made.
    m_pressFrame = engine::Time::FrameCount();
    OnSelect();
}

void TalentChildItem::Update() {
    if (!_isSelected) return;
    // m_shownAt is empty until the window opens, so a tile that is only selected does not count as
    // moved.
    const bool moved = m_shownAt && glm::distance(*m_shownAt, GetNode()->Position()) > kMovedFar;
    if (moved || (engine::Input::GetMouseButtonDown() && m_pressFrame != engine::Time::FrameCount())) OnDeselect();
}

void TalentChildItem::OnDeselect() {
    _isSelected = false;
    m_shownAt.reset();
    HideIfOwn(_data.DescriptionWindowNoButton);
    HideButtonWindow();
}

// A frame later, when it is known whether the press was on the window's own button.
base::Task<> TalentChildItem::HideButtonWindow() {
    co_await engine::Time::NextFrame();
    TalentChildItemDescriptionWindow* window = _data.DescriptionWindowWithButton;
    // Another tile may have taken the window during the wait, which HideIfOwn checks. If the
    // button was pressed, the window stays up to receive the click, and OnButtonClick hides it.
    if (window && !window->IsButtonSelected()) HideIfOwn(window);
}

void TalentChildItem::HideIfOwn(TalentChildItemDescriptionWindow* window) const {
    if (window && window->GetNode()->Parent() == descriptionRoot) SetShown(window, false);
}

void TalentChildItem::OnItemButtonClicked() {
    if (!_isSelected) return;
    const auto& window =
        _data.IsEnoughExceptMoney() ? _data.DescriptionWindowWithButton : _data.DescriptionWindowNoButton;
    window->Init(_data, descriptionRoot);
    SetShown(window, true);
    m_shownAt = GetNode()->Position();
    PlaceInView(*window->GetNode());
    ui::KeepOnCanvas(*window->GetNode(), {1, 0});
}

// Above the tile, or below it where the tree's view would cut the window off above.
void TalentChildItem::PlaceInView(engine::Node& window) const {
    constexpr float kRoom = 12;
    window.SetPivot({0.5f, 0});
    // The new text can change the window's size, so the layout is rebuilt before WorldRect is
    // read.
    engine::RebuildLayout(&window);
    const engine::Node* view = nullptr;
    // Takes the nearest scroll view at or above the tile; without one the window stays above.
    for (const engine::Node* place = GetNode(); place && !view; place = place->Parent())
        if (const auto* scroll = place->GetComponent<engine::ScrollView>()) view = scroll->Viewport();
    if (!view) return;
    // The room is in the view's own units.
    const base::Rect seen = view->WorldRect();
    // World height over the view's own height turns the room into world units: for a view 600
    // units tall and 6 high in the world, 12 becomes 0.12.
    if (window.WorldRect().Max().y <= seen.Max().y - kRoom * seen.height / view->Size().y) return;
    // With the pivot at its top edge the window hangs down from the point set next: for a tile 100
    // high that is -112.
    window.SetPivot({0.5f, 1});
    window.SetLocalPosition({0, -(GetNode()->Size().y + kRoom), 0});
}

void TalentLevelChildItem::SetLevel(int level) {
    SetText(levelText, level);
}

void TalentLevelChildItem::SetGray(bool isGray) {
    bg->grey = isGray;
}

} // namespace screens
