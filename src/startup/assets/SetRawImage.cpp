/*
 * Ties one display to one picture and finds out, by comparing the two, when the picture can be
 * handed back.
 */
#include "startup/assets/SetRawImage.h"

#include "engine/widgets/Image.h"

namespace startup {

std::shared_ptr<SetRawImage> SetRawImage::Create(engine::Image* rawImage, std::string path) {
    auto setter = base::Acquire<SetRawImage>();
    setter->m_RawImage = rawImage;
    setter->Texture2dFilePath = std::move(path);
    return setter;
}

void SetRawImage::SetTexture(const engine::SpritePtr& texture) {
    if (m_RawImage) m_RawImage->sprite = texture;
    Texture2D = texture;
}

bool SetRawImage::IsCanRelease() const {
    // While Texture2D is null, a picture on the display is an earlier one, and no sign that it has
    // moved on.
    return !m_RawImage || !m_RawImage->sprite || (Texture2D && m_RawImage->sprite != Texture2D);
}

void SetRawImage::Clear() {
    m_RawImage = nullptr;
    Texture2D = nullptr;
    Texture2dFilePath.clear();
}

} // namespace startup
