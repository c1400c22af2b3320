// Gives the framework debugger's two extra windows something to draw. The debugger keeps the helper.
#pragma once

#include "framework/tools/DebuggerComponent.h"

namespace startup {

class TolvGMNetWindowHelper : public framework::IDebuggerWindowHelper {};
class TolvCustomSettingWindowHelper : public framework::IDebuggerWindowHelper {};

namespace DebuggerExtension {

inline void SetGMNetWindowHelper(framework::DebuggerComponent& debugger,
                                 std::shared_ptr<TolvGMNetWindowHelper> helper) {
    debugger.GMNetWindow.Helper = std::move(helper);
}

inline void SetCustomSettingWindowHelper(framework::DebuggerComponent& debugger,
                                         std::shared_ptr<TolvCustomSettingWindowHelper> helper) {
    debugger.CustomSettingWindow.Helper = std::move(helper);
}

} // namespace DebuggerExtension
} // namespace startup
