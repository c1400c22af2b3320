// The two components of a scene-based flow. The game changes screens through procedures instead and creates neither;
// CustomGameEntry::Get would.
#pragma once

#include "engine/layout/Reflect.h"
#include "framework/FrameworkComponent.h"

#include <map>

namespace shell {

enum class SceneType { MainScene = 1, MainLine = 2, Challenge = 3 };
enum class SceneModelType { MainScene = 0, MainLine = 1, TaiXu1 = 2 };

// Keeps item templates once they are loaded.
class PreloadManager : public framework::FrameworkComponent {
public:
    void LoadAsyncItems(const std::string& itemName);
    // Templates load on demand, so there is nothing to do ahead.
    void PreloadAsyncItems(const std::vector<std::string>& /*itemNames*/) {}

    std::map<std::string, engine::PrefabPtr> asyncItemPrefabs;
};

// Describes the current scene.
class SceneManager : public framework::FrameworkComponent {
public:
    bool IsMainScene() const { return CurrentSceneId == 0; }
    // The procedures do the changing.
    void ChangeScene(SceneModelType /*model*/, int /*chapterId*/, const std::vector<std::string>& /*enemyBuffs*/) {}

    int CurrentSceneId = 0;
    SceneType CurrentSceneType{};
    SceneModelType CurrentSceneModelType = SceneModelType::MainScene;
    bool IsLoadingScene = false;
    int ChapterId = 0;
    int MonsterRefreshId = 0;
    std::vector<std::string> EnemyBuffs;

protected:
    void OnStart() override;
};

} // namespace shell
