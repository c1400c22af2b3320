#include "startup/assets/SpriteCollection.h"

#include "base/Text.h"
#include "engine/asset/Assets.h"

namespace startup {

void SpriteCollection::AddLoader() {
    const auto load = [](const std::string&, const std::string& list) -> engine::Asset {
        auto collection = std::make_shared<SpriteCollection>();
        for (const std::string& path : base::Tokens(list, "\r\n"))
            collection->m_Sprites[path] = engine::Assets::Load<engine::Sprite>(path);
        return collection;
    };
    engine::Assets::AddLoader(".asset", load, "/AtlasCollection/");
}

engine::SpritePtr SpriteCollection::GetSprite(const std::string& path) const {
    if (const auto found = m_Sprites.find(path); found != m_Sprites.end()) return found->second;
    engine::Assets::NoteMissing(path);
    return nullptr;
}

} // namespace startup
