#include "engine/render/Sprite.h"

#include "base/Context.h"
#include "engine/asset/Assets.h"
#include "engine/render/Bitmap.h"

#include <fmt/core.h>
#include <map>
#include <sstream>

namespace engine {
namespace {

constexpr std::string_view kBakedMark = "sprite ";

struct SpriteState {
    std::uint64_t lastId = 0;
    std::map<std::string, SpritePtr, std::less<>> added;
};

} // namespace

Sprite::Sprite(SpriteInfo info, std::function<Bitmap()> load)
    : m_info(std::move(info)), m_load(std::move(load)), m_id(++base::Static<SpriteState>().lastId) {}

SpritePtr Sprite::FromBitmap(Bitmap bitmap, std::string name) {
    SpriteInfo info{.name = std::move(name),
                    .size = base::Vec2(bitmap.width, bitmap.height),
                    .pixelWidth = bitmap.width,
                    .pixelHeight = bitmap.height};
    return std::make_shared<Sprite>(std::move(info), [pixels = std::move(bitmap)] { return pixels; });
}

SpritePtr Sprite::FromImage(std::string_view bytes, std::string name) {
    if (!bytes.starts_with(kBakedMark)) {
        std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
        return bitmap ? FromBitmap(std::move(*bitmap), std::move(name)) : nullptr;
    }
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) return nullptr;
    std::istringstream line{std::string(bytes.substr(kBakedMark.size(), lineEnd - kBakedMark.size()))};
    SpriteInfo info{.name = std::move(name)};
    line >> info.pixelWidth >> info.pixelHeight >> info.size.x >> info.size.y >> info.pivot.x >> info.pivot.y >>
        info.border.left >> info.border.bottom >> info.border.right >> info.border.top;
    if (!line) return nullptr;
    return std::make_shared<Sprite>(std::move(info), [png = std::string(bytes.substr(lineEnd + 1))] {
        return Bitmap::Decode(png).value_or(Bitmap());
    });
}

std::string Sprite::Bake(const SpriteInfo& info, const Bitmap& pixels) {
    const Border& border = info.border;
    return fmt::format("{}{} {} {} {} {} {} {} {} {} {}\n", kBakedMark, pixels.width, pixels.height, info.size.x,
                       info.size.y, info.pivot.x, info.pivot.y, border.left, border.bottom, border.right, border.top) +
           pixels.EncodePng();
}

bool Sprite::HasBorder() const {
    const Border& border = m_info.border;
    return border.left > 0 || border.bottom > 0 || border.right > 0 || border.top > 0;
}

Bitmap Sprite::LoadPixels() const {
    return m_load();
}

SpritePtr Sprites::Get(std::string_view name) {
    SpritePtr sprite = Find(name);
    if (!sprite && !name.empty()) Assets::NoteMissing(name);
    return sprite;
}

SpritePtr Sprites::Find(std::string_view name) {
    const auto& added = base::Static<SpriteState>().added;
    if (const auto found = added.find(name); found != added.end()) return found->second;
    const std::string path = Assets::PathOfSprite(name);
    return path.empty() ? nullptr : Assets::Load<Sprite>(path);
}

void Sprites::Add(SpritePtr sprite) {
    base::Static<SpriteState>().added[sprite->Name()] = sprite;
}

} // namespace engine
