// Loading a scene by its short name.
#pragma once

#include "framework/scene/SceneComponent.h"
#include "startup/runtime/AssetUtility.h"

namespace startup::SceneComponentExtension {

inline void LoadSceneEx(framework::SceneComponent& scenes, std::string_view sceneName, int priority,
                        base::Any userData = {}) {
    scenes.LoadScene(AssetUtility::Scene::GetTempSceneAsset(sceneName), priority, std::move(userData));
}

} // namespace startup::SceneComponentExtension
