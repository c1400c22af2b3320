#include "engine/render/Sprite.h"

#include "base/Context.h"
#include "base/Log.h"
#include "engine/asset/Assets.h"
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fmt/core.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <zstd.h>

namespace engine {
namespace {

constexpr std::string_view kBakedMark = "sprite ";
// Baked pixels are compressed as they lie in memory; a PNG would take ten times as long to unpack. The level is a trade
// of the packer's time for size: higher ones pack several times slower and save a few per cent.
constexpr int kPackingLevel = 9;

static_assert(std::endian::native == std::endian::little, "baked pixels are stored as little-endian words");

std::string PackPixels(const Bitmap& pixels) {
    const std::size_t size = pixels.pixels.size() * sizeof(std::uint32_t);
    std::string packed(ZSTD_compressBound(size), '\0');
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kPackingLevel);
    // So that a damaged file unpacks to nothing rather than to noise.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    const std::size_t length = ZSTD_compress2(context.get(), packed.data(), packed.size(), pixels.pixels.data(), size);
    if (ZSTD_isError(length))
        throw std::runtime_error(std::string("Cannot pack a sprite: ") + ZSTD_getErrorName(length));
    packed.resize(length);
    packed.shrink_to_fit();
    return packed;
}

// Empty unless the bytes unpack to exactly that many pixels.
Bitmap UnpackPixels(std::string_view packed, int width, int height) {
    const std::size_t size = static_cast<std::size_t>(width) * height * sizeof(std::uint32_t);
    if (width <= 0 || height <= 0 || ZSTD_getFrameContentSize(packed.data(), packed.size()) != size) return {};
    Bitmap bitmap(width, height);
    const std::size_t length = ZSTD_decompress(bitmap.pixels.data(), size, packed.data(), packed.size());
    return !ZSTD_isError(length) && length == size ? bitmap : Bitmap();
}

bool IsPacked(std::string_view bytes) {
    std::uint32_t magic = 0;
    if (bytes.size() >= sizeof magic) std::memcpy(&magic, bytes.data(), sizeof magic);
    return magic == ZSTD_MAGICNUMBER;
}

struct SpriteState {
    std::uint64_t lastId = 0;
    std::map<std::string, SpritePtr, std::less<>> added;
    // The names of the pictures refused for their size, each logged once.
    std::set<std::string, std::less<>> refused;
    std::function<void(const std::string&, const std::string&)> onUndecodable;
    std::set<std::string, std::less<>> undecodable; // Asset paths told of.
};

// The head of a baked sprite, read as far as its measures. False if it is none.
bool ReadHead(std::string_view bytes, SpriteInfo& info, std::string_view& pixels) {
    const std::size_t lineEnd = bytes.find('\n');
    if (!bytes.starts_with(kBakedMark) || lineEnd == std::string_view::npos) return false;
    std::istringstream line{std::string(bytes.substr(kBakedMark.size(), lineEnd - kBakedMark.size()))};
    line >> info.pixelWidth >> info.pixelHeight >> info.size.x >> info.size.y >> info.pivot.x >> info.pivot.y >>
        info.border.left >> info.border.bottom >> info.border.right >> info.border.top;
    pixels = bytes.substr(lineEnd + 1);
    return !line.fail();
}

// Why a sprite's measures do not describe a picture that can be drawn: a size in units that is not finite, not above
// 0 or past Sprite::kLargestSize, or so small that its density is not finite, a pivot that is not finite, or a border
// that is not finite, is less than 0, or whose two sides together are more than the whole across or down. Empty if
// none.
std::string MeasuresRefusal(const SpriteInfo& info) {
    const Border& border = info.border;
    const auto finite = [](std::initializer_list<float> values) {
        return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
    };
    if (!finite({info.size.x, info.size.y}) || !(info.size.x > 0 && info.size.y > 0) ||
        info.size.x > Sprite::kLargestSize || info.size.y > Sprite::kLargestSize)
        return fmt::format("claims a size of {} x {} units, where a sprite is above 0 and at most {} a side",
                           info.size.x, info.size.y, Sprite::kLargestSize);
    // A size above 0 may still be so small that its density, pixels to a unit, is past any number.
    if (const base::Vec2 density = base::Vec2(info.pixelWidth, info.pixelHeight) / info.size;
        !finite({density.x, density.y}))
        return fmt::format("has {} x {} pixels to a unit, which is no density", density.x, density.y);
    if (!finite({info.pivot.x, info.pivot.y}))
        return fmt::format("has its pivot at {} {}, which is no point", info.pivot.x, info.pivot.y);
    if (!finite({border.left, border.bottom, border.right, border.top}) ||
        std::min({border.left, border.bottom, border.right, border.top}) < 0 ||
        border.left + border.right > info.size.x || border.bottom + border.top > info.size.y)
        return fmt::format("has a border of {} {} {} {}, more than its {} x {} units hold", border.left, border.bottom,
                           border.right, border.top, info.size.x, info.size.y);
    return {};
}

// Why the bytes are not unpacked: a baked sprite's head that claims a size that is not Drawable or measures that do
// not describe it, or an Excess of the PNG that it holds or of the PNG or JPEG that they are. Empty if none.
std::string RefusalOf(std::string_view bytes) {
    if (!bytes.starts_with(kBakedMark)) return Bitmap::Excess(bytes);
    SpriteInfo info;
    std::string_view pixels;
    if (!ReadHead(bytes, info, pixels)) return {};
    // A picture of no pixels is refused later, quietly, as any other unreadable one.
    if (!Bitmap::Drawable(std::max(info.pixelWidth, 1), std::max(info.pixelHeight, 1)))
        return Bitmap::Undrawable(info.pixelWidth, info.pixelHeight);
    if (std::string refusal = MeasuresRefusal(info); !refusal.empty()) return refusal;
    return IsPacked(pixels) ? std::string() : Bitmap::Excess(pixels);
}

// Logged the first time for its name, and a named one is noted among the missing assets.
void Refuse(const std::string& name, std::string_view why) {
    if (base::Static<SpriteState>().refused.insert(name).second)
        base::Log(base::LogLevel::Warning, "The picture {} {}: it is drawn as a missing one",
                  name.empty() ? "without a name" : "\"" + name + "\"", why);
    if (!name.empty()) Assets::NoteMissing(name);
}

// Pixels whose header read, found wanting as they are unpacked at last: refused (Sprite::LoadPixels tells whoever
// installed the asset). Empty.
Bitmap Undecodable(const std::string& name) {
    Refuse(name, "cannot be read");
    return {};
}

// A PNG or JPEG, unpacked at last: empty, and refused, if the decoder cannot read it or gives another size than the
// one that its header gave.
Bitmap Decoded(std::string_view bytes, const std::string& name, base::Vec2i size) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (bitmap && bitmap->width == size.x && bitmap->height == size.y) return std::move(*bitmap);
    return Undecodable(name);
}

} // namespace

std::string Sprite::Refusal(std::string_view bytes) {
    return RefusalOf(bytes);
}

bool Sprite::Refuses(std::string_view bytes) {
    return !RefusalOf(bytes).empty();
}

std::optional<base::Vec2i> Sprite::Claims(std::string_view bytes) {
    if (!bytes.starts_with(kBakedMark)) return Bitmap::Measure(bytes);
    SpriteInfo info;
    std::string_view pixels;
    if (!ReadHead(bytes, info, pixels)) return std::nullopt;
    const base::Vec2i size(info.pixelWidth, info.pixelHeight);
    const std::optional<base::Vec2i> png = IsPacked(pixels) ? std::nullopt : Bitmap::Measure(pixels);
    return png ? glm::max(size, *png) : size;
}

Sprite::Sprite(SpriteInfo info, std::function<Bitmap()> load)
    : m_info(std::move(info)), m_load(std::move(load)), m_id(++base::Static<SpriteState>().lastId) {}

SpritePtr Sprite::FromBitmap(Bitmap bitmap, std::string name) {
    SpriteInfo info{.name = std::move(name),
                    .size = base::Vec2(bitmap.width, bitmap.height),
                    .pixelWidth = bitmap.width,
                    .pixelHeight = bitmap.height};
    return std::make_shared<Sprite>(std::move(info), [pixels = std::move(bitmap)] { return pixels; });
}

void Sprite::OnUndecodable(std::function<void(const std::string& assetPath, const std::string& why)> told) {
    base::Static<SpriteState>().onUndecodable = std::move(told);
}

SpritePtr Sprite::WithPath(SpritePtr sprite, std::string assetPath) {
    sprite->m_assetPath = std::move(assetPath);
    sprite->m_sourceSeen = Assets::SourceSerial();
    return sprite;
}

SpritePtr Sprite::FromImage(std::string_view bytes, std::string name, std::string assetPath) {
    if (const std::string refusal = RefusalOf(bytes); !refusal.empty()) {
        Refuse(name, refusal);
        return nullptr;
    }
    if (!bytes.starts_with(kBakedMark)) {
        // Only its header is read now, by the decoder; it is kept as it came and decoded when it is drawn, within the
        // frame's budget for new textures, as a baked sprite is unpacked, so that what the pictures hold unpacked is
        // what the texture cache holds within its budget.
        const std::optional<base::Vec2i> size = Bitmap::Measure(bytes);
        if (!size) return nullptr;
        SpriteInfo info{
            .name = name, .size = base::Vec2(size->x, size->y), .pixelWidth = size->x, .pixelHeight = size->y};
        return WithPath(std::make_shared<Sprite>(std::move(info), [encoded = std::string(bytes), name,
                                                                   size] { return Decoded(encoded, name, *size); }),
                        assetPath);
    }
    SpriteInfo info{.name = name};
    std::string_view head;
    if (!ReadHead(bytes, info, head)) return nullptr;
    // What an older packer made holds a PNG, which still loads.
    std::string pixels(head);
    if (!IsPacked(pixels)) {
        const base::Vec2i size = Bitmap::Measure(pixels).value_or(base::Vec2i(info.pixelWidth, info.pixelHeight));
        return WithPath(std::make_shared<Sprite>(std::move(info), [png = std::move(pixels), name,
                                                                   size] { return Decoded(png, name, size); }),
                        assetPath);
    }
    const int width = info.pixelWidth, height = info.pixelHeight;
    return WithPath(std::make_shared<Sprite>(std::move(info),
                                             [packed = std::move(pixels), width, height, name] {
                                                 Bitmap unpacked = UnpackPixels(packed, width, height);
                                                 return unpacked.Empty() ? Undecodable(name) : unpacked;
                                             }),
                    assetPath);
}

std::string Sprite::Bake(const SpriteInfo& info, const Bitmap& pixels) {
    if (!Bitmap::Drawable(pixels.width, pixels.height))
        throw std::length_error(
            fmt::format("A sprite of {} x {} pixels is more than the engine draws ({} a side, {} in all)", pixels.width,
                        pixels.height, Bitmap::kLargestSide, Bitmap::kLargestPixels));
    SpriteInfo measured = info;
    measured.pixelWidth = pixels.width;
    measured.pixelHeight = pixels.height;
    if (const std::string refusal = MeasuresRefusal(measured); !refusal.empty())
        throw std::length_error("A sprite that " + refusal + " cannot be drawn");
    const Border& border = info.border;
    return fmt::format("{}{} {} {} {} {} {} {} {} {} {}\n", kBakedMark, pixels.width, pixels.height, info.size.x,
                       info.size.y, info.pivot.x, info.pivot.y, border.left, border.bottom, border.right, border.top) +
           PackPixels(pixels);
}

bool Sprite::HasBorder() const {
    const Border& border = m_info.border;
    return border.left > 0 || border.bottom > 0 || border.right > 0 || border.top > 0;
}

std::uint64_t Sprite::Id() const {
    if (!m_undecodable) return m_id;
    FindStandIn();
    // A copy that could not be read either stands in for the next one in its turn: what was drawn of this is drawn
    // again.
    if (m_standIn && m_standIn->Id() != m_standInId) {
        m_standInId = m_standIn->Id();
        m_id = ++base::Static<SpriteState>().lastId;
    }
    return m_id;
}

void Sprite::FindStandIn() const {
    if (m_standIn || m_sourceSeen == Assets::SourceSerial()) return;
    m_sourceSeen = Assets::SourceSerial();
    SpritePtr copy = Assets::Load<Sprite>(m_assetPath);
    if (!copy || copy.get() == this) return;
    m_standIn = std::move(copy);
    m_standInId = m_standIn->Id();
    m_id = ++base::Static<SpriteState>().lastId;
}

Bitmap Sprite::LoadPixels() const {
    if (m_undecodable) FindStandIn();
    if (m_standIn) {
        Bitmap pixels = m_standIn->LoadPixels();
        const bool sameSize = pixels.width == m_info.pixelWidth && pixels.height == m_info.pixelHeight;
        return sameSize || pixels.Empty() ? pixels : pixels.Resized(m_info.pixelWidth, m_info.pixelHeight);
    }
    Bitmap pixels = m_load();
    if (!pixels.Empty() || m_undecodable || m_assetPath.empty()) return pixels;
    m_undecodable = true;
    // Whoever installed the assets is told once of a path of those mounted. One made of a source that has gone since,
    // as when another picture of its pack failed first, has a copy of the source now mounted to stand in for.
    SpriteState& state = base::Static<SpriteState>();
    if (m_sourceSeen != Assets::SourceSerial()) {
        FindStandIn();
        return m_standIn ? LoadPixels() : pixels;
    }
    if (state.onUndecodable && state.undecodable.insert(m_assetPath).second)
        state.onUndecodable(m_assetPath, "the picture cannot be read");
    return pixels;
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
