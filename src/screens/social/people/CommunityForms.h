// The two panels that point players to the game's communities. What they say is in their layouts.
#pragma once

#include "base/Fields.h"
#include "ui/form/UIFixBaseForm.h"

namespace screens {

// For a publisher who serves the panel's code images and texts from the web.
struct GamingCommunityFormData {
    struct Text {
        std::string TopText, ULText, URText, DLText, DRText, DownText;
        VORLEK_FIELDS(TopText, ULText, URText, DLText, DRText, DownText)
    };

    std::string TestServerCodeUrl, WeChatCodeUrl, CommunityCodeUrl, TextUrl;
    VORLEK_FIELDS(TestServerCodeUrl, WeChatCodeUrl, CommunityCodeUrl, TextUrl)
};

class UIGamingCommunityForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIGamingCommunityForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_Up, m_Rect_TestServer, m_Img_Code, m_TxtM_Mid, m_TxtM_Tip, m_Btn_Copy,
                    m_Txtm_Number);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_CopyEvent);

    void SetText(const GamingCommunityFormData::Text& text);
};

// For those who have spent enough; it closes on anybody else.
class UIVipCommunityForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIVipCommunityForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_Up, m_TxtM_Mid, m_TxtM_Down, m_Rect_TestServer, m_Img_Code, m_TxtM_Tip,
                    m_TxtM_Tip2);
    VORLEK_CLICKS(Btn_CloseEvent);

protected:
    void OnOpen(const base::Any& userData) override;
};

} // namespace screens
