// A request to show a sprite of a collection on a display. It belongs to SpriteCollectionComponent once handed over,
// and keeps the collection loaded for as long as the display shows that sprite.
#pragma once

#include "base/Delegate.h"
#include "base/Pool.h"
#include "base/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class ParticleImage;
class SpriteRenderer;
} // namespace engine

namespace startup {

class ISetSpriteObject : public base::Poolable {
public:
    std::string SpritePath;
    std::string CollectionPath;
    // A later request for the same display came while this one waited, so this one must leave the display alone.
    bool IsSuperseded = false;

    // Null once it is destroyed.
    virtual const base::Object* Display() const = 0;
    virtual void SetSprite(const engine::SpritePtr& sprite) = 0;
    // The display is gone, or shows something else.
    virtual bool IsCanRelease() const = 0;
    // The sprite will not come.
    virtual void Fail() = 0;
};

using SetSpriteObjectPtr = std::shared_ptr<ISetSpriteObject>;

template <class Target>
class WaitSet : public ISetSpriteObject {
public:
    std::string SpriteName;
    base::Action<> LoadSpriteSuccess;
    // Also when the display has been destroyed by the time the sprite arrives.
    base::Action<> LoadSpriteFailure;

    static std::shared_ptr<WaitSet> Create(Target* display, std::string collectionPath, std::string spritePath,
                                           base::Action<> success = {}, base::Action<> failure = {});

    const base::Object* Display() const override;
    void SetSprite(const engine::SpritePtr& sprite) override;
    bool IsCanRelease() const override;
    void Fail() override;
    void Clear() override;

private:
    base::Ref<Target> m_Image;
};

using WaitSetImage = WaitSet<engine::Image>;
using WaitSetParticleImage = WaitSet<engine::ParticleImage>;
using WaitSetSpriteRenderer = WaitSet<engine::SpriteRenderer>;

extern template class WaitSet<engine::Image>;
extern template class WaitSet<engine::ParticleImage>;
extern template class WaitSet<engine::SpriteRenderer>;

} // namespace startup
