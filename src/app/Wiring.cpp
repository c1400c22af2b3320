#include "app/Wiring.h"

#include "app/Options.h"
#include "engine/animation/AnimationData.h"
#include "engine/audio/Audio.h"
#include "engine/layout/Prefab.h"
#include "framework/Framework.h"

namespace app {

void RegisterGame() {
    engine::RegisterAnimationAssets();
    engine::RegisterAudio();
    engine::RegisterPrefabAssets();
}

void Launch(const Options& options) {
    using framework::ResourceMode;
    framework::Install(
        *engine::Node::Create("TolvGF"),
        {.editorResources = options.resources == Resources::Editor,
         .resourceMode = options.resources == Resources::Updatable ? ResourceMode::Updatable : ResourceMode::Package});
}

} // namespace app
