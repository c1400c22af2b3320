// The framework's base component and its resource manager, for start-up code that has only the resource component.
#pragma once

#include "startup/launch/GameEntryMain.h"

namespace startup::ResourceComponentExtension {

inline framework::BaseComponent* BaseComponent() {
    return GameEntryMain::Base();
}

// The resource component is its own manager, for loose files and packs alike.
inline framework::ResourceComponent* GetResourceManager() {
    return GameEntryMain::Resource();
}

} // namespace startup::ResourceComponentExtension
