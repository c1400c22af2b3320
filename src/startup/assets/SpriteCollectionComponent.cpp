/*
 * A request is served at once if its collection is pooled; otherwise it queues under the
 * collection's path, and the first in the queue starts the load. When the load ends, the whole
 * queue is served from the pool or failed. Each serving spawns the collection once and is tracked,
 * so that the periodic check can give that use back.
 */
#include "startup/assets/SpriteCollectionComponent.h"

#include "base/Log.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "startup/assets/SpriteCollection.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AwaitableExtensions.h"

namespace startup {

class SpriteCollectionItemObject : public framework::ObjectBase {
public:
    // The base is initialised before the member, so get() reads the pointer before the move
    // empties `loaded`. Unspawn later finds the item by that pointer.
    SpriteCollectionItemObject(std::string path, std::shared_ptr<SpriteCollection> loaded)
        : ObjectBase(std::move(path), loaded.get()), collection(std::move(loaded)) {}

    std::shared_ptr<SpriteCollection> collection;

private:
    void Release(bool) override { GameEntry::Resource()->UnloadAsset(std::move(collection)); }
};

void SpriteCollectionComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    SpriteCollection::AddLoader();
    m_SpriteCollectionPool = GameEntry::ObjectPool()->CreateMultiSpawnObjectPool<SpriteCollectionItemObject>(
        "SpriteCollection", kPoolSettings);
}

// False means that the collection is not pooled, and that the setter is untouched.
bool SpriteCollectionComponent::ServeFromPool(const SetSpriteObjectPtr& setter) {
    const SpriteCollectionItemObject* item = m_SpriteCollectionPool->Spawn(setter->CollectionPath);
    if (!item) return false;
    base::Guard("sprite callback", [&] { setter->SetSprite(item->collection->GetSprite(setter->SpritePath)); });
    const void* const collection = item->collection.get();
    // Tracked even if the display is gone or the sprite missing: the next check then finds it
    // releasable and undoes the Spawn.
    Track(setter, *m_SpriteCollectionPool, collection, Showing{setter->Display(), collection, setter->SpritePath});
    return true;
}

void SpriteCollectionComponent::SetSprite(SetSpriteObjectPtr setter) {
    SetSpriteAsync(std::move(setter));
}

base::Task<> SpriteCollectionComponent::SetSpriteAsync(SetSpriteObjectPtr setter) {
    // A list row that is bound twice must end with its last icon, whichever collection arrives last.
    for (const auto& [path, queue] : m_WaitSetObjects)
        for (const SetSpriteObjectPtr& waiting : queue)
            if (waiting->Display() == setter->Display()) waiting->IsSuperseded = true;
    if (ServeFromPool(setter)) co_return;

    const std::string path = setter->CollectionPath;
    m_WaitSetObjects[path].push_back(setter);
    // A size of 2 or more means that an earlier request is already loading this path and will
    // serve this one.
    if (m_WaitSetObjects[path].size() > 1) co_return;

    try {
        auto collection = co_await AwaitableExtensions::LoadAssetAsync<SpriteCollection>(path);
        // Registered as not in use, since each waiting setter spawns it for itself below. A use
        // counted here would have no Track to give it back.
        m_SpriteCollectionPool->Register(std::make_unique<SpriteCollectionItemObject>(path, collection), false);
    } catch (const std::exception& error) {
        base::Log(base::LogLevel::Error, "Can not load SpriteCollection from '{}' with error message '{}'.", path,
                  error.what());
    }

    // Extracted before the callbacks run, since one that asks for the same collection would
    // otherwise add to the queue being walked.
    const auto queue = m_WaitSetObjects.extract(path);
    for (const SetSpriteObjectPtr& waiting : queue.mapped()) {
        if (ServeFromPool(waiting)) continue;
        base::Guard("sprite callback", [&] { waiting->Fail(); });
        // A failed setter was never tracked, so it is released here.
        base::Release(waiting);
    }
}

void SetSpriteExtensions::SetSprite(engine::Image* image, std::string collectionPath, std::string spritePath,
                                    base::Action<> success, base::Action<> failure) {
    GameEntry::SpriteCollection()->SetSprite(WaitSetImage::Create(
        image, std::move(collectionPath), std::move(spritePath), std::move(success), std::move(failure)));
}

base::Task<> SetSpriteExtensions::SetSpriteAsync(engine::Image* image, std::string collectionPath,
                                                 std::string spritePath) {
    return GameEntry::SpriteCollection()->SetSpriteAsync(
        WaitSetImage::Create(image, std::move(collectionPath), std::move(spritePath)));
}

} // namespace startup
