// The opening days: a page of tasks for each of the first seven days, the chests that their points open, and a final
// reward.
#pragma once

#include "screens/hall/activities/TaskItemData.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace config {
struct TaskIntegralConfig;
}

namespace screens {

using ServiceOpeningActivityTaskItemData = TaskItemData;

class ServiceOpeningActivityTaskItem : public ui::DataItem<ServiceOpeningActivityTaskItemData> {
    VORLEK_COMPONENT(ServiceOpeningActivityTaskItem, ui::CommonItem);

public:
    static constexpr auto EffectIconString = "icon_renwubi";

    VORLEK_CONTROLS((engine::Label, TaskAwardNum), (engine::Label, TaskDescription), (engine::Slider, TaskProgress),
                    (engine::Node, CompletedIcon), (ui::UIButtonSuper, BtnGetAward), (ui::UIButtonSuper, BtnToDo),
                    m_TxtM_Count, m_ItemList_Award);
    VORLEK_CLICKS(OnClaim, onToScene);

    void ShowByData() override;

private:
    void SetUIEffect(const base::Json& awards);
};

struct ServiceOpeningActivityTaskSwitchItemData {
    int DayValue = 0;
    std::vector<ServiceOpeningActivityTaskItemData> Tasks;
    base::Ref<ui::CommonItemList> TaskList; // where they are shown

    bool IsRedPoint() const;
};

// A day's tab.
class ServiceOpeningActivityTaskSwitchItem : public ui::DataItem<ServiceOpeningActivityTaskSwitchItemData> {
    VORLEK_COMPONENT(ServiceOpeningActivityTaskSwitchItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, TaskDateText), (engine::Node, _RedPointGo), (engine::Node, _SelectGo),
                    (engine::Node, _UnSelectGo), (engine::Node, _CantSelectGo));
    // A day that has not come yet is grey, and says when it comes.
    VORLEK_CLICKS(OnClickLocked);

    void ShowByData() override;
    void Select(bool selected) override;

private:
    bool _isOpen = false;
};

struct ServiceOpeningTaskIntegralItemData {
    ServiceOpeningTaskIntegralItemData() = default;
    explicit ServiceOpeningTaskIntegralItemData(const config::TaskIntegralConfig* row);

    const config::TaskIntegralConfig* TaskIntegralConfig = nullptr;
    TaskItemStatus TaskIntegralStatus = TaskItemStatus::Progressing;
};

// A chest that jumps about while it can be opened. A tap opens it then, and otherwise shows what it holds.
class OpeningChest : public ui::DataItem<ServiceOpeningTaskIntegralItemData> {
    VORLEK_COMPONENT(OpeningChest, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _imageOpen), (engine::Image, _imageClose), (engine::Animator, _sgp));
    VORLEK_CLICKS(OnTap);

    void ShowByData() override;
};

class ServiceOpeningTaskIntegralItem : public OpeningChest {
    VORLEK_COMPONENT(ServiceOpeningTaskIntegralItem, OpeningChest);

public:
    VORLEK_CONTROLS((engine::Label, _pointsNum), (ui::UIButtonSuper, _getAwardBtn));

    void ShowByData() override;
};

// The final reward, which is in no list.
class EndItem : public OpeningChest {
    VORLEK_COMPONENT(EndItem, OpeningChest);

public:
    VORLEK_CONTROLS((ui::UIButtonSuper, _btnBox), (engine::Image, _connectImage), (ui::CommonItemList, _itemList));

    VORLEK_CLICKS(Btn_EndPointsBoxEvent);

    void CheckStatus();
};

class UIServiceOpeningActivityForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIServiceOpeningActivityForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_EndConnection, m_Slider_Progress, m_TxtM_DeadLineTime, m_ItemList_PointsTasksIntegralList,
                    m_TxtM_StartPoints, m_Btn_EndPointsBox, m_TxtM_EndPoints, m_ItemList_DailyTaskList,
                    m_ItemList_GetDailyAwardList, m_Btn_Close, (screens::EndItem, _lastAward),
                    (engine::Node, EffectTranform));
    VORLEK_CLICKS(Btn_CloseEvent);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    static constexpr int _integralCount = 6;

    void FreshUI();
    void CalculateUserPoints();
    void RefreshTaskIntegralList();
    void RefreshTaskList();
    void DefineSoltIndex(int index) { _selectDayTask = index; }

    int _selectDayTask = 0;
};

} // namespace screens
