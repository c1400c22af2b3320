// The notices: tabs on the left, the selected tab's text on the right, and the choice not to see them again. It builds
// itself in code and works without its sprites, so that news can reach a player whose art is out of date.
#pragma once

#include "screens/hall/NoticeService.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UINoticeForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UINoticeForm, ui::UIFixBaseForm);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnStartClose() override { SaveSuppressChoice(); }
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    struct TabView {
        base::Ref<engine::Image> Background;
        base::Ref<engine::Label> Text;
    };

    void BuildLayout();
    void BuildBody(engine::Node* body);
    void BuildFooter(engine::Node* footer);

    void Refresh();
    void RenderTabs();
    void ClearTabs();
    void SelectTab(int index);
    void UpdateTabVisual();
    void ShowNotice(const NoticeTabData& tab);
    void ShowTexts(std::string heading, std::string body);
    void UpdateTextLayouts();
    void SetScrollToTop();
    void SaveSuppressChoice();

    std::vector<TabView> m_TabViews;
    std::optional<NoticeOpenParams> m_NoticeOpenParams;
    base::Ref<engine::Node> m_TabsRoot, m_ScrollContent;
    base::Ref<engine::Label> m_TitleText, m_InfoText;
    base::Ref<engine::ScrollView> m_ScrollRect;
    base::Ref<engine::Toggle> m_SuppressToggle;
    bool m_HasSavedSuppressChoice = false;
    int m_SelectedIndex = 0;
};

} // namespace screens
