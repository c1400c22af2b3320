// Rewards for four things that a video platform's players can do: its sidebar, a desktop shortcut, subscribing and
// sharing. This build's platform offers none of them, so no tab has a task, nothing can be claimed, and the action
// button is grey and says why when tapped.
#pragma once

#include "ui/form/UIFixBaseForm.h"
#include "ui/params/AwardData.h"

namespace config {
struct TaskConfig;
}
namespace server {
struct Task;
}

namespace screens {

class UIDouYinAwardForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIDouYinAwardForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Img_bg, m_Btn_Close, m_Btn_Sidebar, m_Img_SidebarSelected, m_Rect_Sidebar, m_TxtM_Sidebar,
                    m_Btn_Desktop, m_Img_DesktopSelected, m_Rect_Desktop, m_TxtM_Desktop, m_Btn_Subscribe,
                    m_Img_SubscribeSelected, m_Rect_Subscribe, m_TxtM_Subscribe, m_Btn_Share, m_Img_ShareSelected,
                    m_Rect_Share, m_TxtM_Share, m_Itemlist_AwardItems, m_Btn_GetAward, m_Txtm_GetAward, m_Btn_Go,
                    m_TxtM_BtnGo, m_TxtM_Tip, m_TxtM_Header);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_SidebarEvent, Btn_DesktopEvent, Btn_SubscribeEvent, Btn_ShareEvent,
                  Btn_GetAwardEvent, Btn_GoEvent, Btn_DoneEvent, Btn_DoneTodayEvent);

    void SetTab(int index);
    static void ShowTips(const std::string& text);

protected:
    void OnInit(const base::Any& userData) override;
    // The task type that counts a tab's action, where the platform has one.
    virtual std::optional<std::string> GetTaskType(int tabIndex) const { return std::nullopt; }

private:
    struct Tab {
        base::Ref<ui::UIButtonSuper> TabButton;
        base::Ref<engine::Image> TabSelectedImage;
        base::Ref<engine::Node> TabContent;
        base::Ref<engine::Label> TabButtonText;
        std::string TabContentTitle;

        static bool SelectTab(const std::vector<Tab>& tabs, int index);
        void OnSelected(bool selected) const;
    };

    void RefreshUI();
    void GetData();
    void RefreshButtonLocal();
    void RefreshButton(const config::TaskConfig& row, const server::Task* record);
    // Either may be null.
    std::pair<const config::TaskConfig*, const server::Task*> GetTask(int tabIndex) const;
    const config::TaskConfig* GetTaskConfig(int tabIndex) const { return GetTask(tabIndex).first; }
    static ui::ItemPairs GetTaskItems(const config::TaskConfig& row);

    std::vector<Tab> _tabs;
    int _selected = 0;
    std::vector<const config::TaskConfig*> _taskConfigs;
    std::vector<std::shared_ptr<server::Task>> _serverTasks; // one for each row
};

} // namespace screens
