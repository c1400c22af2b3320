// The login screen. The player types an account id, unless the publisher's SDK knows who is playing, and may choose
// a server. Once the player's state is there and play is allowed, it tells the login procedure and closes.
#pragma once

#include "base/Json.h"
#include "engine/render/Sprite.h"
#include "ui/form/UIFixBaseForm.h"

namespace server {
struct Servers;
}

namespace ui {

class UILoginForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UILoginForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_start, m_Input_PlayerId, (UIButtonSuper, m_BtnClear), (UIButtonSuper, m_BtnSlectServer),
                    (engine::Label, m_currentServerText), (engine::Image, m_currentServerStatus),
                    (engine::Node, m_ContentGo), m_Btn_SDKLogin);
    VORLEK_CLICKS(Btn_startEvent, Btn_ServerEvent, OnSdkEnterGame);

    // The digit keys, from 0 up.
    std::vector<base::Ref<UIButtonSuper>> m_BtnNum;
    engine::SpritePtr full, normal;
    VORLEK_PROPERTIES(m_BtnNum, full, normal);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    void TypeDigit(int digit);
    void InitServerData();
    void UpdateUiByServersData(const server::Servers& shown);
    void TryAutoLoginInSdkEnv();
    void DoLogin();
    // Each is heard once, and only for the latest attempt: the transport reports a lost login again as it gives up.
    void OnLoginSucceeded(int attempt, const base::Json& reply);
    void OnLoginFailed(int attempt);
    // Whether the outcome is that of the attempt under way, which it then ends.
    bool EndsTheAttempt(int attempt);
    void OnPlayChecked(bool allowed);

    bool _isLoginInProgress = false;
    int m_attempt = 0;
    bool m_hasServer = false;
};

} // namespace ui
