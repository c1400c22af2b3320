// The sprites of one folder of interface art, by their full asset paths. It is an asset, shared and immutable.
#pragma once

#include "engine/render/Sprite.h"

#include <map>

namespace startup {

using StringSpriteDictionary = std::map<std::string, engine::SpritePtr>;

class SpriteCollection {
public:
    // Teaches the engine to load collections: files that list their sprites' paths, one a line.
    static void AddLoader();

    // Null if the collection has no such sprite.
    engine::SpritePtr GetSprite(const std::string& path) const;
    const StringSpriteDictionary& GetSprites() const { return m_Sprites; }

private:
    StringSpriteDictionary m_Sprites;
};

} // namespace startup
