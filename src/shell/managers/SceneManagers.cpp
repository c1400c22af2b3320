/*
 * Loads item prefabs on request and tracks the end of a scene load. A loaded prefab lands in
 * asyncItemPrefabs under the name it was asked by, while a failure is only logged.
 */
#include "shell/managers/SceneManagers.h"

#include "engine/layout/Prefab.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AddressableRes.h"
#include "startup/runtime/Logger.h"

namespace shell {

using startup::GameEntry;

// Returns before the prefab is there, so callers cannot count on finding the entry right after the
// call.
void PreloadManager::LoadAsyncItems(const std::string& itemName) {
    const auto keep = [this, itemName](const std::string&, const engine::Asset& asset, float, const base::Any&) {
        asyncItemPrefabs[itemName] = asset.As<engine::Prefab>();
    };
    const auto complain = [](const std::string& assetName, framework::LoadResourceStatus, const std::string& message,
                             const base::Any&) {
        startup::Logger::Error("LoadAsyncItem " + assetName + " error:" + message);
    };
    // A name without a known prefab path is itself used as the asset path.
    const auto path = base::Deref(GameEntry::AddressableRes()).GetPrefabPath(itemName);
    GameEntry::Resource()->LoadAsset(path.value_or(itemName), {{this, keep}, complain});
}

void SceneManager::OnStart() {
    // Any successful scene load clears the flag, whichever scene it was.
    GameEntry::Event()->Subscribe<framework::LoadSceneSuccessEventArgs>({this, [this] { IsLoadingScene = false; }});
}

} // namespace shell
