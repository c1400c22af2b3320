/*
 * Turns a text list of asset paths into a map of loaded sprites, which lookups then read by full
 * path. Paths applies both bounds before the loader fetches the first sprite.
 */
#include "startup/assets/SpriteCollection.h"

#include "base/Text.h"
#include "engine/asset/Assets.h"

#include <fmt/format.h>
#include <stdexcept>

namespace startup {

std::vector<std::string> SpriteCollection::Paths(std::string_view list) {
    // The size is checked before splitting, so an oversized list is never cut into strings. The
    // bound is 4096 * 128 = 524288 bytes.
    if (list.size() > kMostBytes)
        throw std::length_error(
            fmt::format("{} bytes, more than the {} that a collection of sprites may have", list.size(), kMostBytes));
    std::vector<std::string> paths = base::Tokens(list, "\r\n");
    if (paths.size() > kMostSprites)
        throw std::length_error(
            fmt::format("{} sprites, more than the {} that a collection may list", paths.size(), kMostSprites));
    return paths;
}

void SpriteCollection::AddLoader() {
    const auto load = [](const std::string&, const std::string& list) -> engine::Asset {
        auto collection = std::make_shared<SpriteCollection>();
        // A path listed twice ends as one entry.
        for (const std::string& path : Paths(list))
            collection->m_Sprites[path] = engine::Assets::Load<engine::Sprite>(path);
        return collection;
    };
    engine::Assets::AddLoader(".asset", load, "/AtlasCollection/");
}

engine::SpritePtr SpriteCollection::GetSprite(const std::string& path) const {
    if (const auto found = m_Sprites.find(path); found != m_Sprites.end()) return found->second;
    // A missing sprite is noted with the engine and answered with null, not thrown.
    engine::Assets::NoteMissing(path);
    return nullptr;
}

} // namespace startup
