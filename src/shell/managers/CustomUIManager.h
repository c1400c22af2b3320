// Opens the top bar for the ranking screens. Reach it through CustomGameEntry::Get<CustomUIManager>().
#pragma once

#include "base/Task.h"
#include "framework/FrameworkComponent.h"

namespace shell {

class CustomUIManager : public framework::FrameworkComponent {
public:
    // A frame late, so that it comes after the bar that the opening form gets unasked.
    base::Task<> WaitOneFrameOpenTopbar();
};

} // namespace shell
