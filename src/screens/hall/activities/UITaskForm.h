// Daily and weekly tasks with the chests that their points open, and the achievements.
#pragma once

#include "engine/render/Sprite.h"
#include "screens/hall/activities/ChestItem.h"
#include "screens/hall/activities/TaskItemData.h"
#include "shell/constants/Enums.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/item/ItemMonoData.h"

namespace config {
// A declaration is enough, as this header only holds a pointer to the row.
struct TaskIntegralConfig;
}

namespace screens {

// A task's row. The claim and the showing of its reward are separate methods, so that a derived
// row can change the second alone.
class TaskItem : public ui::DataItem<TaskItemData> {
    VORLEK_COMPONENT(TaskItem, ui::CommonItem);

public:
    static constexpr auto EffectIconString = "icon_renwu";

    VORLEK_CONTROLS((engine::Label, _taskDescription), (engine::Label, _taskPoints), (engine::Image, _taskProgress),
                    (engine::Node, _statusIconFinish), (ui::UIButtonSuper, _statusBtnGetAward),
                    (ui::UIButtonSuper, _statusBtnToDo), m_TxtM_Count);
    VORLEK_CLICKS(OnClaim, EnterScene);

    void ShowByData() override;

protected:
    // Shows the reward of a claim.
    virtual void SetUIEffect(const base::Json& awards);
};

// Adds the list of awards to the row, and shows a claimed reward in the award window.
class AchievementTaskItem : public TaskItem {
    VORLEK_COMPONENT(AchievementTaskItem, TaskItem);

public:
    VORLEK_CONTROLS((ui::CommonItemList, _itemListAward));

    void ShowByData() override;

protected:
    void SetUIEffect(const base::Json& awards) override;
};

// A points chest, made from its row's id.
class TaskIntegralItemData : public ui::ICreate<TaskIntegralItemData, int> {
public:
    // Points into the config table and is null until Create has run.
    const config::TaskIntegralConfig* TaskIntegralConfig = nullptr;
    // The status at the time of Create. A new object is made to show a change.
    TaskItemStatus Status = TaskItemStatus::Progressing;

    TaskIntegralItemData& Create(int id) override;
};

// Overrides BindData itself, because its data is a shared object that has to go back to the
// Creator when it is replaced.
class TaskIntegralItem : public ChestItem {
    VORLEK_COMPONENT(TaskIntegralItem, ChestItem);

public:
    VORLEK_CONTROLS((engine::Motion, m_boxAni));

    // Accepts null data, after which Select does nothing beyond the base call.
    void BindData(int currentIndex, ui::CommonItemDataPtr data) override;
    void Select(bool selected) override;

private:
    // Needs _itemData to be set; BindData checks that before calling.
    void ShowView();

    // Null before the first binding and after a binding without data.
    std::shared_ptr<TaskIntegralItemData> _itemData;
};

// Keeps one list for the daily and weekly tabs and one for the achievements. The tab buttons and
// the claim events lead to the same drawing methods.
class UITaskForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UITaskForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_close, m_Btn_Daily, m_Btn_Weekly, m_Btn_Achievement, m_Trans_NormalTask, m_Trans_TitleWeekly,
                    m_Trans_TitleDaily, m_Trans_BgWeekly, m_Trans_BgDaily, m_Img_progress, m_ItemList_AccSign,
                    m_TxtM_Timer, m_ItemList_DailyTasks, m_Trans_TotalTask, m_ItemList_Achievement,
                    (engine::Node, EffectTranform));
    VORLEK_CLICKS(Btn_closeEvent, Btn_DailyEvent, Btn_WeeklyEvent, Btn_AchievementEvent);
    // The looks of a tab button when it is not selected and when it is, handed to HangTabs.
    engine::SpritePtr _tabNormalSprite, _tabSelectedSprite;
    VORLEK_PROPERTIES(_tabNormalSprite, _tabSelectedSprite);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    // Goes to both the chest rows and the progress bar, which must agree on it.
    static constexpr int _accumulateCount = 5;

    void OnRefreshUI();
    void RefreshTaskListPreload();
    void RefreshTaskListUI(shell::ETaskTimeType tab);
    void SelectPanel(shell::ETaskTimeType tab);
    void SetButtonMove(shell::ETaskTimeType tab);
    void ShowAccumulate(shell::ETaskTimeType tab);

    // Written by the daily and weekly buttons and by SelectPanel. Opening does not reset it, so a
    // form object that is opened again starts on its last tab.
    shell::ETaskTimeType _selectedTab = shell::ETaskTimeType::Daily;
};

} // namespace screens
