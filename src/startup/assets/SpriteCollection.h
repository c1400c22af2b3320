// The sprites of one folder of interface art, by their full asset paths. It is an asset, shared and immutable.
#pragma once

#include "engine/render/Sprite.h"

#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

namespace startup {

using StringSpriteDictionary = std::map<std::string, engine::SpritePtr>;

class SpriteCollection {
public:
    // The most sprites that a collection may list, each loaded with it: some eighteen times the content's largest, the
    // icons' 219. And the most bytes, at 128 a path; the content's are 83 on average.
    static constexpr std::size_t kMostSprites = 4096;
    static constexpr std::size_t kMostBytes = kMostSprites * 128;

    // Teaches the engine to load collections: files that list their sprites' paths, one a line.
    static void AddLoader();
    // The paths that a collection's file lists, as the loader and an update's check read them. Throws, saying why,
    // past the bounds.
    static std::vector<std::string> Paths(std::string_view list);

    // Null if the collection has no such sprite.
    engine::SpritePtr GetSprite(const std::string& path) const;
    const StringSpriteDictionary& GetSprites() const { return m_Sprites; }

private:
    StringSpriteDictionary m_Sprites;
};

} // namespace startup
