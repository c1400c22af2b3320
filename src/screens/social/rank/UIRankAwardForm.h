// A board's milestones: once anybody has reached one, every player may claim its reward. Opened with any entry of that
// board, as a UserRankItemDataPtr.
#pragma once

#include "screens/social/SocialUtil.h"
#include "screens/social/rank/UserRankItemData.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace config {
struct RankTargetConfig;
}

namespace server {
struct Milestone;
}

namespace screens {

struct RankProgressTaskItemData {
    RankProgressTaskItemData() = default;
    explicit RankProgressTaskItemData(const config::RankTargetConfig* row);

    const config::RankTargetConfig* RankTargetConfig = nullptr;
    // Null until somebody has reached it.
    std::shared_ptr<server::Milestone> Milestone;
    social::TaskItemStatus Status = social::TaskItemStatus::Progressing;
};

class RankProgressTaskItem : public ui::DataItem<RankProgressTaskItemData> {
    VORLEK_COMPONENT(RankProgressTaskItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _taskDes), (engine::Label, _nameText), (engine::Node, _gettedGo),
                    (engine::Image, _playerIcon), (ui::CommonItemList, _itemListAward));

    void ShowByData() override;
    void Select(bool selected) override;
};

class UIRankAwardForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIRankAwardForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_TxtM_title, m_Btn_close, m_ItemList_ProgressList);
    VORLEK_CLICKS(Btn_closeEvent);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnOpenComplete() override { RefreshList(); }
    void OnRegisterEvent() override;

private:
    void RefreshList();
    void Refresh(ERankType board);

    UserRankItemDataPtr _topUserRankItemData;
};

} // namespace screens
