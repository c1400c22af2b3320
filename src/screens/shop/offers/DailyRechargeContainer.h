// The weekly recharge page: for each of two tiers, a reward for every weekday on which enough diamonds were bought, and
// chests for the number of such days.
#pragma once

#include "engine/render/Sprite.h"
#include "screens/hall/activities/Ticker.h"
#include "shell/constants/Enums.h"
#include "ui/item/ToolTipAward.h"
#include "ui/list/CommonItem.h"
#include "ui/tabs/IPaymentTabPrefab.h"

namespace config {
struct TaskConfig;
}

namespace screens {

struct DailyRechargePanelItemData {
    int Price = 0;
    shell::ETaskTaskType ProgressTaskType{};
    int Scene = 0, ProgressScene = 0;
    bool IsShowRedDot = false;
};

// A tier's tab.
class DailyRechargePanelItem : public ui::DataItem<DailyRechargePanelItemData> {
    VORLEK_COMPONENT(DailyRechargePanelItem, ui::CommonItem);

public:
    VORLEK_CONTROLS(m_TxtM_Price, m_Trans_RedDot, (engine::Node, m_ActiveGo));

    void ShowByData() override;
    void Select(bool selected) override;
};

// Missed is a day gone by whose top-up was not made: what is bought now counts for today alone.
enum class DailyRechargeState { Disable, Progressing, CanGetAward, Done, Missed };

struct DailyRechargeItemData {
    DailyRechargeItemData() = default;
    DailyRechargeItemData(const config::TaskConfig* row, base::Action<int> onTaskDone);

    const config::TaskConfig* TaskConfig = nullptr;
    std::string ProgressStr;
    float ProgressValue = 0;
    DailyRechargeState State{};
    ui::ItemPairs AwardApplyData;
    base::Action<int> OnTaskDone;
};

// A weekday's task.
class DailyRechargeItem : public ui::DataItem<DailyRechargeItemData> {
    VORLEK_COMPONENT(DailyRechargeItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, m_TxtTitle), (engine::Label, m_TxtProgress), (ui::CommonItemList, m_ItemList),
                    (engine::Node, m_BuyBtnGo), (engine::Node, m_GetAwardBtnGo), (engine::Node, m_AlreadyGotGo),
                    (engine::Node, m_DisableBtnGo), (engine::Node, m_MissedBtnGo), (engine::Slider, m_ProgressSlider));
    VORLEK_CLICKS(TaskDone, OnToRecharge);

    void ShowByData() override;
};

class DailyRechargeProgressItem;

struct DailyRechargeProgressItemData {
    bool IsFinished = false, IsReceived = false;
    int Day = 0, TaskId = 0;
    bool IsShowRedDot = false;
    base::Action<const DailyRechargeProgressItem&> OnGetAward;
    ui::ItemPairs AwardInfoList;
};

// A chest on the track.
class DailyRechargeProgressItem : public ui::DataItem<DailyRechargeProgressItemData> {
    VORLEK_COMPONENT(DailyRechargeProgressItem, ui::CommonItem);

public:
    VORLEK_CONTROLS(m_TxtM_Day, m_Img_Icon, m_Trans_RedDot);
    VORLEK_CLICKS(OnGetAward);
    engine::SpritePtr m_SpriteReceived, m_SpriteUnReceived;
    VORLEK_PROPERTIES(m_SpriteReceived, m_SpriteUnReceived);

    void ShowByData() override;
};

// A track of six steps, with a lamp at every second one.
class StepProgress : public engine::Component {
    VORLEK_COMPONENT(StepProgress, engine::Component);

public:
    VORLEK_CONTROLS(m_Trans_Fill, m_Trans_Marker1, m_Trans_Marker2, m_Trans_Marker3);

    void SetStep(int step);
};

class DailyRechargeContainer : public engine::Component, public ui::IPaymentTabPrefab {
    VORLEK_COMPONENT(DailyRechargeContainer, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, m_TextLeftTime), (ui::CommonItemList, m_ProgressItemList),
                    (ui::CommonItemList, m_RewardItemList), (StepProgress, m_StepProgress),
                    (ui::CommonItemList, m_SelectionBtnItemList), (ui::ToolTipAward, m_ToolTipAward));

    void RefreshUI() override { ApplySelectionButtons(); }

protected:
    void OnDisable() override { _countdown.Stop(); }

private:
    void ApplySelectionButtons();
    void OnSelectTabAction(int index);
    void RefreshContent();
    void ApplyProgress();
    void ApplyAwards();
    void TaskDone(int taskId);
    void OnGetProgressAward(const DailyRechargeProgressItem& chest);
    void OnTick();

    int _tabIndex = 0;
    DailyRechargePanelItemData _selectPanelItemData;
    // The countdown runs while the page is shown; the weekday that the rows were drawn for says when they are stale.
    Ticker _countdown;
    int _shownDay = 0;
};

} // namespace screens
