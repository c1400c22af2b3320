/*
 * Builds the talent tree from two config lists and shows it in a scrolling list that gives widgets
 * to the items near the screen. The rows live in a process-wide static, so they outlast the form,
 * and ApplyData writes the current list's callbacks and windows into them. It also works out how
 * far the player has come and scrolls there once the layout has settled. Scrolling far enough
 * makes UpdateAllItem hand widgets out and take them back. Learning a talent goes through the
 * server, and the reply redraws the items around it.
 */
#include "screens/character/talents/UITalentForm.h"

#include "base/Context.h"
#include "config/content/LevelTables.h"
#include "engine/time/Time.h"
#include "engine/widgets/ScrollView.h"
#include "engine/window/Screen.h"
#include "screens/character/Display.h"
#include "server/commands/WebApi.h"
#include "server/routing/MainSceneData.h"

namespace screens {
namespace {

constexpr float kScreenHeight = engine::Screen::kHeight;

std::vector<const config::TalentConfig*> TalentsOfType(int talentType) {
    // A type without rows gives null, which becomes an empty list so that BuildTree can loop
    // without a check.
    const auto* rows = Tb().TbTalent->GetByTalentType(talentType);
    return rows ? *rows : std::vector<const config::TalentConfig*>();
}

// A big talent hangs beside the first item of its level.
std::vector<TalentItemData> BuildTree() {
    using enum TalentItemPosition;
    const auto bigTalents = TalentsOfType(2);
    std::vector<TalentItemData> items;
    // Moves on only when a big talent finds its holder, so big talents hang in table order, and
    // one whose level no Right item has holds back those after it.
    int nextBig = 0;
    int lastHolder = -1;
    for (const config::TalentConfig* row : TalentsOfType(1)) {
        const int index = static_cast<int>(items.size());
        const TalentItemPosition position = std::array{Right, Center, Left}[index % 3];
        // lastHolder still names the holder before this item, or -1 if there is none, even when
        // this item is about to take a big talent itself.
        items.push_back({index, row->RequireLevel, position, {row, index, index, false, position, lastHolder}});
        // Small talents at levels 1, 1, 1, 2, 2, 2 and big ones at 1 and 2 put the big ones on
        // items 0 and 3, and the one on item 0 then links on to 3.
        if (position != Right || nextBig == std::ssize(bigTalents) ||
            bigTalents[nextBig]->RequireLevel != row->RequireLevel)
            continue;
        items.back().RightChildTalentData = TalentChildItemData{bigTalents[nextBig], nextBig, index, true};
        if (lastHolder >= 0) items[lastHolder].RightChildTalentData->NextRightChildParentIndex = index;
        ++nextBig;
        lastHolder = index;
    }
    return items;
}

struct TalentTree {
    std::vector<TalentItemData> _talentItemDataList = BuildTree();
};

} // namespace

// GetData hands out addresses inside this vector, so rows must not be added or removed once the
// tree is built.
std::vector<TalentItemData>& TalentItemList::InitTalentItemDataList() {
    return base::Static<TalentTree>()._talentItemDataList;
}

void TalentItemList::RefreshData() {
    Logger::Info("RefreshData _maxActivatedIndex");
    InitTalentItemDataList();
}

bool TalentItemList::HaveUpgradable() {
    return std::ranges::any_of(InitTalentItemDataList(), &TalentItemData::HaveUpgradable);
}

const TalentItemData* TalentItemList::GetData(int index) const {
    return index >= 0 && index < DataCount() ? &InitTalentItemDataList()[index] : nullptr;
}

TalentItem* TalentItemList::CreateItem() {
    return itemPrefab ? itemPrefab->Instantiate(RowParent())->GetComponent<TalentItem>() : nullptr;
}

// ApplyData comes by on each open and refocus, and Inited keeps this to one run: a second would
// add the scroll listener again and replace the pools.
void TalentItemList::Init() {
    _leftPrefabPool.emplace(leftPrefab);
    _levelPrefabPool.emplace(levelPrefab);
    withButtonWindow->SetOnButtonClickCB({this, &TalentItemList::OnActiveButtonClicked});
    scrollRect->onValueChanged.Add({this, &TalentItemList::OnScrollRectValueChanged});
    Inited = true;
}

void TalentItemList::ApplyData() {
    if (!Inited) Init();
    SetShown(withButtonWindow, false);
    SetShown(noButtonWindow, false);
    _maxActivatedIndex = 0;
    bool allLearnt = true;
    for (TalentItemData& item : InitTalentItemDataList()) {
        // Counts the unbroken run of learnt small talents from the first item: with 0, 1 and 3
        // learnt, _maxActivatedIndex is 1. With none learnt it stays 0.
        allLearnt = allLearnt && item.LeftChildTalentData.IsActivated();
        if (allLearnt) _maxActivatedIndex = item.Index;
        // The last item that the player's level reaches wins: levels 1, 1, 1, 5 and a player at 3
        // give index 2.
        if (server::Player().level >= item.Level) _levelArrivedIndex = item.Index;
        // Items borrow and return their pooled widgets through these callbacks, so they are set
        // before RefreshContent runs below.
        item.GetTalentChildItemDele = {this, &TalentItemList::GetChildItem};
        item.GetTalentLevelChildItemDele = {this, &TalentItemList::GetLevelItem};
        item.ReturnTalentChildItem = {this, &TalentItemList::ReturnChildItem};
        item.ReturnTalentLevelChildItem = {this, &TalentItemList::ReturnLevelItem};
        const auto giveWindows = [this](TalentChildItemData& talent) {
            talent.DescriptionWindowWithButton = withButtonWindow;
            talent.DescriptionWindowNoButton = noButtonWindow;
        };
        giveWindows(item.LeftChildTalentData);
        if (item.RightChildTalentData) giveWindows(*item.RightChildTalentData);
    }
    Logger::Info(base::Format("update _maxActivatedIndex {0}", _maxActivatedIndex));
    RefreshContent(true, true);
    ScrollToIndex();
}

// Waits for the items to be laid out.
base::Task<> TalentItemList::ScrollToIndex() {
    co_await engine::Time::DelayFrames(2);
    const TalentItem* item = ItemAt(_maxActivatedIndex);
    if (!item) co_return Logger::Error("item rect transform is null !!");
    const float y = item->GetNode()->LocalPosition().y;
    const float height = GetNode()->Size().y;
    // The item's y counts down from the top of the list. In a list 3000 high with a view of 1000,
    // an item at -2500 gives (-2500 - 500) / 3000 + 1 = 0.
    scrollRect->SetVerticalNormalizedPosition((y - 0.5f * scrollRect->GetNode()->Size().y) / height + 1);
    Logger::Info(base::Format(
        "ScrollToIndex {0}, {1}, _rectTransform.localPosition.y {2}, itemPositionY {3}, _rectTransform.rect.height {4}",
        _maxActivatedIndex, scrollRect->NormalizedPosition().y, GetNode()->LocalPosition().y, y, height));
    // The scroll listener ignores short moves, so the items are brought up to date here however
    // small the jump was.
    UpdateAllItem();
}

base::Task<> TalentItemList::UpdateDimArea() {
    constexpr float kOverhang = 1000;
    const base::Ref<TalentItem> item = ItemAt(_levelArrivedIndex);
    if (!item || !dimArea) co_return Logger::Error(base::Format("item is null !! index {0}", _levelArrivedIndex));
    co_await engine::Time::DelayFrames(2);
    const float listHeight = GetNode()->Size().y;
    // For a list 3000 high and an item at -1200 the height is 2800. Starting from -4000, the area
    // then ends at -1200, level with the item.
    const float height = item->GetNode()->LocalPosition().y + listHeight + kOverhang;
    const base::Vec3 position = dimArea->LocalPosition();
    dimArea->SetLocalPosition({position.x, -kOverhang - listHeight, position.z});
    dimArea->SetSize({dimArea->Size().x, height});
    dimArea->SetAsFirstSibling();
    Logger::Info(base::Format("set size delta index {0}, height {1}, {2}", _levelArrivedIndex, height, listHeight));
}

void TalentItemList::OnScrollRectValueChanged(base::Vec2 position) {
    // The position is a share of the list, so it is scaled to a distance first. In a list four
    // screens tall, changes below 0.125 are skipped. The last position is kept on a skip, so small
    // moves add up.
    if (std::abs(position.y - _lastRefreshPosition.y) * GetNode()->Size().y < kScreenHeight / 2) return;
    _lastRefreshPosition = position;
    UpdateAllItem();
}

void TalentItemList::UpdateAllItem() {
    for (TalentItem* item : GetAllItem<TalentItem>()) {
        const float y = engine::Screen::PointOf(item->GetNode()).y;
        // Keeps two screens' margin on either side, well over the half screen that a scroll may go
        // unnoticed. Both calls are repeated on later passes for items that have not changed
        // sides.
        y < -2 * kScreenHeight || y > 3 * kScreenHeight ? item->OnLeaveScreen() : item->OnEnterScreen();
    }
}

void TalentItemList::OnActiveButtonClicked(const TalentChildItemData& talent) {
    Logger::Debug("OnActiveButtonClicked");
    if (!talent.CurrentTalentConfig) return Logger::Error("data is null !!");
    // The index is copied because the talent is only a reference and the reply comes later.
    const auto onLearnt = [this, index = talent.TalentItemIndex] {
        Logger::Debug("add talent success");
        UpdateItemState(index);
    };
    server::Api().add_talent(talent.CurrentTalentConfig->Id, {this, onLearnt});
}

void TalentItemList::UpdateItemState(int index) {
    const TalentItem* item = ItemAt(index);
    if (!item) return Logger::Error("item is null !!");
    if (item->LeftItemActivated()) _maxActivatedIndex = std::max(_maxActivatedIndex, index);
    const auto redraw = [this](int at) {
        if (TalentItem* other = ItemAt(at)) other->UpdateChildItemState();
    };
    // Three items make a row, so this covers the neighbours and the same place one row up and
    // down: index 7 redraws 4 to 10.
    for (int near = index - 3; near <= index + 3; ++near)
        redraw(near);
    // The next big talent may hang further off than three items. Links lead to a later item, so a
    // real one is above 0.
    if (const auto& big = item->GetData()->RightChildTalentData; big && big->NextRightChildParentIndex > 0)
        redraw(big->NextRightChildParentIndex);
}

void UITalentForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    Init();
}

void UITalentForm::OnRefocus(const base::Any& userData) {
    UIFixBaseForm::OnRefocus(userData);
    Init();
}

void UITalentForm::CloseForm() {
    Close();
}

} // namespace screens
