// How the application sets the game shell up. docs/shell.md shows what is in it.
#pragma once

#include "shell/registry/GameConfig.h"

namespace platform {
class SDKBase;
}

namespace shell {

// Makes this folder's layout components known, and lists its procedures in the game's logic module.
void RegisterShell();

// Creates the components that the game takes for granted, once the launch has built the start-up scene. A variant that
// has no channel of its own serves `channel`.
void CreateServices(GameSettings settings, std::unique_ptr<platform::SDKBase> sdk,
                    ClientType channel = ClientType::Editor);

} // namespace shell
