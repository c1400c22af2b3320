/*
 * Fetches a ranking board and lays it out as podium, list and own row. Refresh picks the board and
 * either draws it from _userRankDic or clears the page and sends a request, whose reply comes back
 * through OnBoardArrived. Both ways meet in ShowByData, which finds the player's own entry before
 * anything is drawn. _currentUserRankType says which board is on show, and replies for another
 * board are cached without being drawn.
 */
#include "screens/social/rank/UITypeRankForm.h"

#include "config/content/ProgressTables.h"
#include "config/loading/GameTables.h"
#include "engine/layout/Prefab.h"
#include "playerdata/progress/MilestoneServerData.h"
#include "screens/social/SocialUtil.h"
#include "screens/social/club/ClubState.h"
#include "screens/social/rank/RankItems.h"
#include "server/commands/WebApi.h"
#include "server/records/Main.h"
#include "server/reddot/EventTypes.h"
#include "server/routing/MainSceneData.h"
#include "shell/managers/CustomUIManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

namespace {

constexpr int kPodiumPlaces = 3;

struct Board {
    const char* nameHeading;
    const char* valueHeading;
    // The type is taken from one request, so the other three must have the same signature to fit
    // in the table.
    decltype(&server::WebApi::users_rank_by_chapter) request;
};

// The row is the enum's value minus one, so the rows must follow the order of ERankType, counted
// from 1. A value of 3 reads kBoards[2], the weapon row.
const Board& BoardOf(ERankType type) {
    static constexpr Board kBoards[] = {{"Player Info", "Stage Progress", &server::WebApi::users_rank_by_chapter},
                                        {"Player Info", "Combat Power", &server::WebApi::users_rank_by_grade},
                                        {"Player Info", "Weapon Level", &server::WebApi::users_rank_by_weapon},
                                        {"Club Info", "Club Level", &server::WebApi::users_rank_by_alliance}};
    return kBoards[static_cast<int>(type) - 1];
}

} // namespace

void UITypeRankForm::OnOpen(const base::Any& userData) {
    TabPage::OnOpen(userData);
    if (const auto board = userData.TryAs<std::string>(); board && !board->empty()) Refresh(*board);
}

void UITypeRankForm::OnRegisterEvent() {
    // A like only redraws the page from the entries already held, with no new fetch.
    Listen(server::EFirstType::WorshipUser, {this, &UITypeRankForm::RefreshTopThreeEvent});
}

void UITypeRankForm::Refresh(const std::string& customData) {
    shell::CustomGameEntry::Get<shell::CustomUIManager>()->WaitOneFrameOpenTopbar();
    // Set before anything else, because the request, its reply and the redraw all read it. An
    // unknown name has no value here and throws.
    const ERankType board = _currentUserRankType = base::ParseEnum<ERankType>(customData).value();
    ui::SetShown(m_Btn_GetAward, board == ERankType::Chapter || board == ERankType::Weapon);
    const auto* milestones = config::Tb().TbRankTarget->GetConfigListByType(static_cast<int>(board));
    ui::SetShown(m_Trans_RedDotGo,
                 milestones && server::Block<playerdata::MilestoneServerData>().CheckMileStoneRedDot(*milestones));
    if (CheckTabClick(board)) return ShowByData();

    // The last board must not stand under these headings while the new one is on its way.
    _currentRankList.clear();
    _myInfoInRank = nullptr;
    RefreshAllPlayer();
    SendTabType();
}

bool UITypeRankForm::CheckTabClick(ERankType board) {
    ui::SetText(m_TxtM_RankInfo, BoardOf(board).nameHeading);
    ui::SetText(m_TxtM_RankType, BoardOf(board).valueHeading);
    // For a board not in the cache this also empties _allUserRankList, so nothing of the previous
    // board stays in it.
    _allUserRankList = base::ValueOr(_userRankDic, board);
    return !_allUserRankList.empty();
}

void UITypeRankForm::SendTabType() {
    // The board is captured by value, since the player may have switched tabs by the time the
    // reply comes.
    const auto onArrived = [this, board = _currentUserRankType](const base::Json& data) {
        OnBoardArrived(board, data);
    };
    (server::Api().*BoardOf(_currentUserRankType).request)({this, onArrived}, {});
}

void UITypeRankForm::OnBoardArrived(ERankType board, const base::Json& data) {
    if (data.is_null()) return;
    Entries entries;
    // The size before each push is the position, so the first record gets 0 and is shown as place
    // 1.
    for (const base::Json& record : base::ExpectArray(data))
        entries.push_back(std::make_shared<UserRankItemData>(static_cast<int>(entries.size()), record, board));
    // An empty board is not cached and is therefore asked for again on the next visit. If the
    // player leaves a board and returns before its first reply, two requests are under way. The
    // second reply then finds the key taken, and the entries of the first are kept.
    if (!entries.empty() && !_userRankDic.emplace(board, entries).second)
        return startup::Logger::Error("Failed to add data for " + base::EnumName(board));
    if (board != _currentUserRankType) return;
    _allUserRankList = std::move(entries);
    ShowByData();
}

void UITypeRankForm::ShowByData() {
    CheckUserInRank();
    _currentRankList = _allUserRankList;
    ui::SetShown(m_Trans_NoInfo, _currentRankList.empty());
    RefreshAllPlayer();
}

void UITypeRankForm::CheckUserInRank() {
    const auto club = OwnClub();
    const auto found = std::ranges::find_if(_allUserRankList, [&](const UserRankItemDataPtr& entry) {
        // A club entry carries its captain's user id, so it is matched by club id instead. A
        // player without a club matches none.
        if (!entry->RankAllianceData) return entry->UserId == server::Player().id;
        return club && entry->RankAllianceData->alliance.alliance_id == club->alliance_id;
    });
    _myInfoInRank = found == _allUserRankList.end() ? nullptr : *found;
    // The entry's constructor compares user ids, which marks a club only for its captain. Setting
    // the flag here marks it for the other members too, and as the entry is shared, the list row
    // and the cache see it.
    if (_myInfoInRank) _myInfoInRank->IsSelf = true;
}

void UITypeRankForm::RefreshAllPlayer() {
    RefreshTopThreePlayer(_currentUserRankType);
    RefreshOtherPlayer();
    RefreshSelfRank();
}

int UITypeRankForm::CheckTopThreeCount() const {
    return std::min(kPodiumPlaces, static_cast<int>(_currentRankList.size()));
}

void UITypeRankForm::RefreshTopThreePlayer(ERankType board) {
    // Each slot keeps one item per board that was shown in it. All are hidden first, so that other
    // boards' figures vanish and places without an entry stay empty.
    for (const auto& slot : _topThreeItemParent)
        for (engine::Node* child : slot->Children())
            child->SetActive(false);

    for (int place = 0; place < CheckTopThreeCount(); ++place) {
        engine::Node* slot = _topThreeItemParent.at(place);
        const auto items = slot->GetComponentsInChildren<TopThreeItem>(true);
        // An item is reused for its own board only, which preserves its count of given likes and
        // keeps its texts from being shifted again.
        const auto found = std::ranges::find(items, board, &TopThreeItem::GetRankType);
        TopThreeItem* item =
            found != items.end() ? *found : _topThreeItem->Instantiate(slot)->GetComponent<TopThreeItem>();
        item->BindSelectAction({this, &UITypeRankForm::OnSelectTopThreeRankUser});
        ui::SetShown(item, true);
        item->Init(_currentRankList[place], place + 1);
    }
}

void UITypeRankForm::RefreshOtherPlayer() {
    // The list starts where the podium ends: ten entries leave seven, and two entries leave none.
    ShowEntries(*m_ItemList_UserRank, std::span(_currentRankList).subspan(CheckTopThreeCount()));
}

void UITypeRankForm::RefreshSelfRank() {
    const UserRankItemDataPtr own =
        _myInfoInRank ? _myInfoInRank : std::make_shared<UserRankItemData>(_currentUserRankType);
    ShowEntries(*m_ItemList_Self, {&own, 1});
}

void UITypeRankForm::ShowEntries(ui::CommonItemList& list, std::span<const UserRankItemDataPtr> entries) {
    std::vector<ui::CommonItemDataPtr> rows;
    for (const UserRankItemDataPtr& entry : entries)
        rows.push_back(ui::CommonItemData::Create(entry, {this, &UITypeRankForm::OnSelectRankUser}));
    list.ApplyData(std::move(rows), -1, false);
}

void UITypeRankForm::OnSelectRankUser(int, bool selected, ui::CommonItem* item) {
    // The callback also reports deselection, which must not open a profile.
    if (selected) ShowRoleSee(item->GetData()->GetData<UserRankItemDataPtr>().get());
}

void UITypeRankForm::ShowRoleSee(const UserRankItemData* entry) {
    if (!entry) return startup::Logger::Error("userRankItemData is null");
    // On the club board this is the captain's profile, as the entry holds the captain's id.
    OpenProfile(entry->UserId);
}

void UITypeRankForm::Btn_GetAwardEvent() {
    // Any entry would do, since the award form reads only its board. An empty board has none to
    // pass, so nothing opens.
    if (!_currentRankList.empty())
        UIExtension::OpenUI(ui::EUIFormId::UIRankAwardForm, ui::FormData(_currentRankList.front()));
}

} // namespace screens
