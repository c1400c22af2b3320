// Two developer windows whose content the game supplies. One at most is open, and is drawn every frame.
#pragma once

#include "framework/FrameworkComponent.h"

namespace framework {

class IDebuggerWindowHelper {
public:
    virtual ~IDebuggerWindowHelper() = default;
    virtual void OnDrawScrollableWindow() = 0;
};

struct DebuggerWindow {
    std::shared_ptr<IDebuggerWindowHelper> Helper;
};

class DebuggerComponent : public FrameworkComponent {
public:
    DebuggerWindow GMNetWindow;
    DebuggerWindow CustomSettingWindow;
    // One of the two, or null.
    const DebuggerWindow* ActiveWindow = nullptr;

protected:
    void LateUpdate() override;
};

} // namespace framework
