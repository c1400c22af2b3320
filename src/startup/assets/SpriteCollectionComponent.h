// Sets sprites from collections on displays. A collection is loaded once, however many ask, and is unloaded some time
// after the last display has stopped showing it. There is one for the life of the client:
// GameEntry::SpriteCollection().
#pragma once

#include "base/Task.h"
#include "startup/assets/SetSpriteObject.h"
#include "startup/assets/SharedAssetComponent.h"

#include <map>

namespace startup {

class SpriteCollection;
class SpriteCollectionItemObject;

class SpriteCollectionComponent : public SharedAssetComponent {
public:
    // Before it returns if the collection is loaded, otherwise once it is.
    void SetSprite(SetSpriteObjectPtr setter);
    // The same. The task is the load, if this request is the one that starts it.
    base::Task<> SetSpriteAsync(SetSpriteObjectPtr setter);

protected:
    void OnCreate() override;

private:
    bool ServeFromPool(const SetSpriteObjectPtr& setter);

    framework::ObjectPool<SpriteCollectionItemObject>* m_SpriteCollectionPool = nullptr;
    // By collection path; a path is here for as long as it is loading.
    std::map<std::string, std::vector<SetSpriteObjectPtr>> m_WaitSetObjects;
};

namespace SetSpriteExtensions {

void SetSprite(engine::Image* image, std::string collectionPath, std::string spritePath, base::Action<> success = {},
               base::Action<> failure = {});
base::Task<> SetSpriteAsync(engine::Image* image, std::string collectionPath, std::string spritePath);

} // namespace SetSpriteExtensions
} // namespace startup
