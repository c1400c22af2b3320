// The variant for no platform at all: the player types an account, ads succeed at once, and purchases go straight to
// the game server.
#pragma once

#include "platform/sdk/SDKBase.h"

namespace platform {

class EditorSDK : public SDKBase {
public:
    base::Task<> SDKInit() override { return {}; }
};

} // namespace platform
