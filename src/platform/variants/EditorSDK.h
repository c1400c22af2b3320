// The variant for no platform at all: the player types an account, ads succeed at once, purchases go straight to the
// game server, and a copy or a share goes to the device's clipboard.
#pragma once

#include "platform/sdk/SDKBase.h"

namespace platform {

class EditorSDK : public SDKBase {
public:
    base::Task<> SDKInit() override { return {}; }
    void Clipboard(const std::string& text) override;
    void ShareReviewImage(const std::string& title, const std::string& query) override;
};

} // namespace platform
