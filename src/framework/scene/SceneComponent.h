// Loads scenes, which are templates instantiated under a root of their own, and unloads them. Both end in a later
// frame.
#pragma once

#include "base/Any.h"
#include "framework/FrameworkComponent.h"

#include <set>

namespace engine {
class Asset;
}

namespace framework {

struct LoadSceneSuccessEventArgs {
    std::string SceneAssetName;
    base::Any UserData;
};

struct LoadSceneFailureEventArgs {
    std::string SceneAssetName;
    std::string ErrorMessage;
    base::Any UserData;
};

// A scene is built in one step, so this comes once, just before the success.
struct LoadSceneUpdateEventArgs {
    std::string SceneAssetName;
    float Progress = 0;
    base::Any UserData;
};

class SceneComponent : public FrameworkComponent {
public:
    // Throws if the scene is loading, loaded or unloading.
    void LoadScene(const std::string& sceneAssetName, int priority = 0, base::Any userData = {});
    // Throws unless the scene is loaded and not yet unloading.
    void UnloadScene(const std::string& sceneAssetName);

    // Those that are unloading included.
    std::vector<std::string> GetLoadedSceneAssetNames() const { return {m_loaded.begin(), m_loaded.end()}; }
    std::vector<std::string> GetUnloadingSceneAssetNames() const { return {m_unloading.begin(), m_unloading.end()}; }

protected:
    void OnCreate() override;

private:
    void OnLoaded(const std::string& name, const engine::Asset& asset, const base::Any& userData);
    void OnFailed(const std::string& name, const std::string& message, const base::Any& userData);
    void FinishUnloading();

    std::set<std::string> m_loading;
    std::set<std::string> m_loaded;
    std::set<std::string> m_unloading;
};

} // namespace framework
