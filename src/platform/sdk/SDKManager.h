// Owns the platform variant that the game talks to, and passes the host's messages on to it. A component that lives as
// long as the application: CustomGameEntry::SDKManager()->SDK().
#pragma once

#include "framework/FrameworkComponent.h"
#include "platform/sdk/SDKBase.h"

namespace platform {

class SDKManager : public framework::FrameworkComponent {
public:
    // Without a variant it makes the publisher's.
    explicit SDKManager(std::unique_ptr<SDKBase> sdk = {}) : _sdk(std::move(sdk)) {}

    SDKBase* SDK() const { return _sdk.get(); }
    // Whether this is the publisher's channel, where logins, payments and ads go through its SDK.
    static bool IsSDKEnv();

    // The host's one way in: {"FunctionName": ..., "SDKParams": ...}. Whatever goes wrong is only logged.
    void ThirdPart2Game(std::string_view json);

protected:
    void OnCreate() override;

private:
    std::unique_ptr<SDKBase> _sdk;
};

} // namespace platform
