// The page that shows a board: the podium, the rest of the list and the player's own place. Each board is fetched once
// and kept for as long as the page lives.
#pragma once

#include "base/Json.h"
#include "screens/social/TabPage.h"
#include "screens/social/rank/UserRankItemData.h"
#include "ui/list/CommonItem.h"

namespace screens {

class UITypeRankForm : public social::TabPage {
    VORLEK_COMPONENT(UITypeRankForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_NoInfo, m_Btn_GetAward, m_Trans_RedDotGo, m_TxtM_RankInfo, m_TxtM_RankType,
                    m_ItemList_UserRank, m_ItemList_Self);
    VORLEK_CLICKS(Btn_GetAwardEvent);
    engine::PrefabPtr _topThreeItem;
    // First place first.
    std::vector<base::Ref<engine::Node>> _topThreeItemParent;
    VORLEK_PROPERTIES(_topThreeItem, _topThreeItemParent);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    using Entries = std::vector<UserRankItemDataPtr>;

    void Refresh(const std::string& customData);
    // Sets the headings, and answers whether the board is in the cache.
    bool CheckTabClick(ERankType board);
    void SendTabType();
    void OnBoardArrived(ERankType board, const base::Json& data);
    void ShowByData();
    void CheckUserInRank();
    void RefreshTopThreeEvent() { RefreshAllPlayer(); }
    void RefreshAllPlayer();
    void RefreshTopThreePlayer(ERankType board);
    int CheckTopThreeCount() const;
    void RefreshOtherPlayer();
    void RefreshSelfRank();
    void ShowEntries(ui::CommonItemList& list, std::span<const UserRankItemDataPtr> entries);
    void OnSelectTopThreeRankUser(UserRankItemDataPtr entry) { ShowRoleSee(entry.get()); }
    void OnSelectRankUser(int index, bool selected, ui::CommonItem* item);
    static void ShowRoleSee(const UserRankItemData* entry);

    UserRankItemDataPtr _myInfoInRank;
    ERankType _currentUserRankType = ERankType::Chapter;
    std::map<ERankType, Entries> _userRankDic;
    // The entries shown, and those of the chosen board.
    Entries _currentRankList, _allUserRankList;
};

} // namespace screens
