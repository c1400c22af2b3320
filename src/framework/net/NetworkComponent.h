// What the game may know about the device's network.
#pragma once

#include "framework/FrameworkComponent.h"

namespace framework {

class NetworkComponent : public FrameworkComponent {
public:
    bool IsReachable() const;
};

} // namespace framework
