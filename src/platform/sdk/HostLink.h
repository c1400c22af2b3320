// What the program that hosts the game supplies. The host fills this in before the game starts; whatever it leaves out,
// the game does without.
#pragma once

#include "base/Context.h"
#include "base/Delegate.h"
#include "base/Ref.h"

#include <string>

namespace platform {

// The host's side of the publisher's SDK. Three calls answer at once. The others are answered, if at all, in a later
// frame through SDKManager::ThirdPart2Game. Records travel as JSON text; see ZRRecords.h. Any call may throw.
class ZRSDKBridge {
public:
    virtual ~ZRSDKBridge() = default;

    virtual void initSDK() = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void pay(const std::string& payData) = 0;
    virtual void submitRoleData(const std::string& roleData) = 0;
    virtual void getAllProducts() = 0;
    virtual void showRewardedAd(const std::string& adData) = 0;
    virtual void shareContent(const std::string& shareData) = 0;
    virtual void showCustomServiceCenter(const std::string& roleData) = 0;
    virtual void showAgreementDialog() = 0;
    virtual void showUserAgreementWeb() = 0;
    virtual void showPrivacyAgreementWeb() = 0;
    virtual void showAccountCenter() = 0;
    virtual void JavaCopy(const std::string& text) = 0;
    virtual std::string getClipboard() = 0;
    virtual void clearClipboard() = 0;
    virtual std::string getNativeConfigJson() = 0;
    virtual bool restartApp() = 0;
};

struct HostLink {
    base::Ref<ZRSDKBridge> bridge;
    // Starts a fresh process and ends this one, for when the bridge cannot.
    base::Action<> relaunch;

    static HostLink& Current() { return base::Static<HostLink>(); }
};

} // namespace platform
