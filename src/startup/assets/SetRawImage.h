// A request to show a whole picture on a display. It belongs to TextureSetComponent once handed over, and keeps the
// picture loaded for as long as the display shows it. The engine has one kind of picture, so a texture is a Sprite.
#pragma once

#include "base/Pool.h"
#include "base/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace startup {

class ISetTexture2dObject : public base::Poolable {
public:
    // An asset path, an address or a name in the device's store.
    std::string Texture2dFilePath;

    virtual void SetTexture(const engine::SpritePtr& texture) = 0;
    // The display is gone, or shows something else.
    virtual bool IsCanRelease() const = 0;
};

using SetTextureObjectPtr = std::shared_ptr<ISetTexture2dObject>;

class SetRawImage : public ISetTexture2dObject {
public:
    engine::SpritePtr Texture2D;

    static std::shared_ptr<SetRawImage> Create(engine::Image* rawImage, std::string path);

    void SetTexture(const engine::SpritePtr& texture) override;
    bool IsCanRelease() const override;
    void Clear() override;

private:
    base::Ref<engine::Image> m_RawImage;
};

} // namespace startup
