// How the application starts the client. docs/startup.md follows the road from here to the game's first procedure.
#pragma once

#include "framework/Framework.h"

namespace startup {

inline constexpr const char* kSceneRootName = "TolvGF";

// Makes this folder's components and asset kinds known, and defines the start-up module with the launch procedures.
void RegisterStartup();

// Builds the start-up scene in the running engine and enters the first procedure. The modules must be defined by now.
void Launch(framework::FrameworkOptions options = {});

} // namespace startup
