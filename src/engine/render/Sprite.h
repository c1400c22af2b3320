// A named picture. It is shared and immutable, and costs next to nothing until it is drawn: its pixels are unpacked
// then, and dropped again when they have not been needed for a while.
#pragma once

#include "base/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Bitmap;
class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

// The edges of a nine-slice sprite that do not stretch, in canvas units.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct SpriteInfo {
    std::string name;
    // The native size in canvas units. The picture itself may be finer.
    base::Vec2 size{0, 0};
    base::Vec2 pivot{0.5f, 0.5f};
    Border border;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

class Sprite : public std::enable_shared_from_this<Sprite> {
public:
    // Canvas units to one world unit.
    static constexpr float kPixelsPerUnit = 100;
    // The most units a side that a sprite may claim: a dozen times the content's largest, a backdrop of 1334.
    static constexpr float kLargestSize = 16384;

    Sprite(SpriteInfo info, std::function<Bitmap()> load);
    static SpritePtr FromBitmap(Bitmap bitmap, std::string name = {});
    // From the bytes of a baked sprite, or of a PNG or JPEG file; null if they are none of these, or if Refuses them.
    // A refused picture is logged, the first time for its name, and a named one is noted among the missing assets.
    // Of a PNG or JPEG only the header is read, by the decoder; it is kept as it came and decoded each time its pixels
    // are loaded. One that the decoder then cannot read, or that comes out of another size, has no pixels, and is
    // logged and noted as a refused one is; so is a baked sprite whose pixels do not unpack to its size.
    static SpritePtr FromImage(std::string_view bytes, std::string name = {}, std::string assetPath = {});
    // Told, once for each, of the asset path of a picture that passed its check but could not be decoded or unpacked
    // when drawn.
    static void OnUndecodable(std::function<void(const std::string& assetPath, const std::string& why)> told);
    // Why the bytes would not be unpacked: a baked sprite's head that claims a size that Bitmap::Drawable does not
    // allow or measures past their bounds (a size in units above 0 and within kLargestSize, a pivot that is finite,
    // a border of no less than 0 whose two sides together are no more than the whole), or the Bitmap::Excess of the PNG
    // or JPEG that they hold or are. Nothing is unpacked to tell. Empty if none; the reason follows the picture's name
    // in a sentence.
    static std::string Refusal(std::string_view bytes);
    static bool Refuses(std::string_view bytes);
    // The size that the bytes claim in the same heads and headers, the larger where they claim two; nothing if they
    // claim none, and so are no picture.
    static std::optional<base::Vec2i> Claims(std::string_view bytes);
    // The bytes of a baked sprite: a line with its size, pivot and border, then its pixels, compressed as they lie in
    // memory. In place of those, what older packers made holds a PNG. Throws if the picture is not Drawable, or if
    // the measures are past the bounds that Refusal holds them to.
    static std::string Bake(const SpriteInfo& info, const Bitmap& pixels);

    const std::string& Name() const { return m_info.name; }
    base::Vec2 Size() const { return m_info.size; }
    base::Vec2 WorldSize() const { return m_info.size / kPixelsPerUnit; }
    base::Vec2 Pivot() const { return m_info.pivot; }
    const Border& GetBorder() const { return m_info.border; }
    bool HasBorder() const;
    const SpriteInfo& Info() const { return m_info; }

    // Never the same for two sprites of one engine. A sprite whose pixels could not be read takes another once it
    // stands in for a copy (LoadPixels), so that what was drawn of it is drawn again.
    std::uint64_t Id() const;
    // A sprite of an asset whose pixels could not be read stands in for the copy that the assets hold at its path once
    // they come from another source, as when its pack was set aside and the last good copy mounted in its place: it has
    // that copy's pixels, at its own size, so that whoever holds it draws the copy at once.
    Bitmap LoadPixels() const;

private:
    static SpritePtr WithPath(SpritePtr sprite, std::string assetPath);
    void FindStandIn() const;

    SpriteInfo m_info;
    std::function<Bitmap()> m_load;
    mutable std::uint64_t m_id;
    std::string m_assetPath;
    // Whether its own pixels could not be read, and then the source of assets that it last looked for a copy in.
    mutable bool m_undecodable = false;
    mutable std::uint64_t m_sourceSeen = 0;
    mutable SpritePtr m_standIn;
    mutable std::uint64_t m_standInId = 0; // The copy's id when this took its own.
};

// The baked sprites, by their bare names.
class Sprites {
public:
    // Null for an empty name. Any other name that is not there is noted among the missing assets.
    static SpritePtr Get(std::string_view name);
    // Null, quietly, if it is not there.
    static SpritePtr Find(std::string_view name);
    // Makes a sprite built in code findable, in place of any other of its name.
    static void Add(SpritePtr sprite);
};

} // namespace engine
