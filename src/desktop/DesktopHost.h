// Plays the part that a phone and the publisher's SDK would. It signs the player in as a stored guest, takes test
// payments that charge nothing, shows a placeholder ad and lends the real clipboard. Like a phone, it answers in a
// later frame. It is a component that lives as long as the application.
#pragma once

#include "base/Json.h"
#include "base/Task.h"
#include "engine/scene/Component.h"
#include "platform/sdk/HostLink.h"

#include <functional>
#include <optional>

namespace engine {
struct HttpResponse;
}

namespace platform {
struct ZRPayData;
struct ZRRewardedAdData;
} // namespace platform

namespace desktop {

// Makes the placeholder ad's bar known to layouts.
void RegisterDesktop();

class DesktopHost : public engine::Component, public platform::ZRSDKBridge {
public:
    // The local key of the guest's id. Whoever has the id has the account.
    static constexpr auto kGuestKey = "desktop_guest";

    // `restart` arranges for the program to run again once it has quit; it may be empty.
    static DesktopHost* Install(std::function<void()> restart);

    void initSDK() override;
    void login() override;
    void logout() override;
    void pay(const std::string& payData) override;
    void submitRoleData(const std::string& roleData) override;
    void getAllProducts() override;
    void showRewardedAd(const std::string& adData) override;
    void shareContent(const std::string& shareData) override;
    void showCustomServiceCenter(const std::string& roleData) override;
    void showAgreementDialog() override;
    void showUserAgreementWeb() override;
    void showPrivacyAgreementWeb() override;
    void showAccountCenter() override;
    // Throws when the text did not reach the clipboard.
    void JavaCopy(const std::string& text) override;
    std::string getClipboard() override;
    void clearClipboard() override;
    std::string getNativeConfigJson() override;
    bool restartApp() override;

private:
    base::Task<> Answer(std::string functionName, base::Json params);
    base::Task<> TakePayment(platform::ZRPayData payment);
    // Whether the server took the payment that it answered for; nothing without an answer that says so.
    static std::optional<bool> TakenBy(const engine::HttpResponse& reply);
    // Tells the server once more, a few times, what it may not have heard, as a payment service does.
    static base::Task<> ReportAgain(platform::ZRPayData payment);
    static constexpr int kReportAttempts = 24;
    static constexpr float kReportPauseSeconds = 5;
    base::Task<> ShowAd(platform::ZRRewardedAdData ad);

    std::function<void()> m_restart;
};

} // namespace desktop
