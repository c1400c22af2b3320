// The variant for web mini-game platforms. It reaches the hosting page through the cross-platform component, and learns
// its channel from the page's answer to the login.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "platform/sdk/SDKBase.h"

namespace platform {

// Marks a text field for the hosting page, which types into it with a keyboard of its own.
class WebTextInput : public engine::Component {};

class WebglSDK : public SDKBase {
public:
    shell::ClientType GetClientType() const override;
    base::Task<> SDKInit() override { return {}; }
    // `fail` is never called: the page only reports success.
    void PreLogin(LoginSuccess success, LoginFailure fail) override;
    void Clipboard(const std::string& text) override;
    void InputFieldSetting(engine::InputField* inputField) override;
    // Pages cannot vibrate, and sell nothing.
    void StartShock() override {}
    void SDKPay(int /*storeId*/, PaySuccess /*paySuccess*/, base::Action<> /*cancel*/) override {}

private:
    void OnPageMessage(const base::Any& text);

    bool m_listening = false;
};

} // namespace platform
