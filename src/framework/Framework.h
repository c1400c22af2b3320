// Sets the framework up in a running engine.
#pragma once

#include "framework/resource/ResourceMode.h"

namespace engine {
class Node;
}

namespace framework {

struct FrameworkOptions {
    // Loose files instead of packs. The resource mode then does not matter.
    bool editorResources = false;
    ResourceMode resourceMode = ResourceMode::Package;
};

// Puts one child under `root` for each component: "Base", "Event", "Setting", "ObjectPool", "Fsm", "Procedure",
// "Download", "WebRequest", "Network", "FileSystem", "Resource", "Scene", "Localization", "Sound", "Entity", "UI",
// "DataNode" and "Debugger". Content and home are the engine's directories. No procedure runs yet.
void Install(engine::Node& root, FrameworkOptions options = {});

} // namespace framework
