/*
 * Carries one sprite request from its creation to the display, reports the outcome through two
 * callbacks, and later tells whether the display still shows the sprite.
 */
#include "startup/assets/SetSpriteObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ParticleImage.h"

namespace startup {

template <class Target>
std::shared_ptr<WaitSet<Target>> WaitSet<Target>::Create(Target* display, std::string collectionPath,
                                                         std::string spritePath, base::Action<> success,
                                                         base::Action<> failure) {
    auto setter = base::Acquire<WaitSet>();
    // "ui/icons/sword.png" gives "sword.png" here and "sword" below. Without a slash, rfind's npos
    // plus 1 is 0, which keeps the whole string.
    const std::string file = spritePath.substr(spritePath.rfind('/') + 1);
    setter->SpriteName = file.substr(0, file.rfind('.'));
    setter->m_Image = display;
    setter->CollectionPath = std::move(collectionPath);
    setter->SpritePath = std::move(spritePath);
    setter->LoadSpriteSuccess = std::move(success);
    setter->LoadSpriteFailure = std::move(failure);
    return setter;
}

template <class Target>
const base::Object* WaitSet<Target>::Display() const {
    return m_Image.Get();
}

template <class Target>
void WaitSet<Target>::SetSprite(const engine::SpritePtr& sprite) {
    if (!m_Image) return Fail();
    if (!IsSuperseded) m_Image->sprite = sprite;
    // A superseded request succeeds as well, though it left the display alone.
    LoadSpriteSuccess();
}

template <class Target>
bool WaitSet<Target>::IsCanRelease() const {
    // Compared by name, so a sprite's name must be its file name without the extension, or it
    // would be released while shown.
    return !m_Image || !m_Image->sprite || m_Image->sprite->Name() != SpriteName;
}

template <class Target>
void WaitSet<Target>::Fail() {
    LoadSpriteFailure();
}

template <class Target>
void WaitSet<Target>::Clear() {
    m_Image = nullptr;
    SpritePath = CollectionPath = SpriteName = {};
}

// The bodies are only in this file, so a new display type needs a line here.
template class WaitSet<engine::Image>;
template class WaitSet<engine::ParticleImage>;
template class WaitSet<engine::SpriteRenderer>;

} // namespace startup
