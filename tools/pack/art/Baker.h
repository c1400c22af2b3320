// Draws the elements of sprite lists. It knows every sprite by name, so that one can be made from others. One lives
// for a run of the art stage. Faults throw SourceError.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "tools/pack/art/ArtElement.h"

namespace pack {

class Baker {
public:
    // False if the name is taken.
    bool Define(const std::string& name, ArtElement sprite);

    // Everything that decides the sprite's pixels, the sprites it uses included. Also finds dangling and circular uses.
    std::string Fingerprint(const ArtElement& element, int depth = 0) const;
    engine::SpriteInfo Describe(const ArtElement& sprite) const;
    // The bytes of the finished asset.
    std::string Bake(const ArtElement& sprite) const;

private:
    const ArtElement& Used(const ArtElement& use) const;
    base::Vec2 SizeOf(const ArtElement& element, std::optional<base::Vec2> container = {}) const;
    float DensityOf(const ArtElement& sprite, base::Vec2 size) const;
    // `scale` is pixels to one of the element's own units.
    engine::Bitmap Draw(const ArtElement& element, base::Vec2 size, base::Vec2 scale) const;
    engine::Bitmap DrawShape(const ArtElement& element, base::Vec2 size, base::Vec2 scale) const;

    std::map<std::string, ArtElement> m_sprites;
};

} // namespace pack
