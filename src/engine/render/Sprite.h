// A named picture. It is shared and immutable, and costs next to nothing until it is drawn: its pixels are read from
// its atlas then, and dropped again when they have not been needed for a while.
#pragma once

#include "base/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

class Sprite {
public:
    // Canvas units to one world unit.
    static constexpr float kPixelsPerUnit = 100;

    Sprite(SpriteInfo info, std::function<Bitmap()> load);
    static SpritePtr FromBitmap(Bitmap bitmap, std::string name = {});
    // From a PNG or JPEG file's bytes; null if they are neither.
    static SpritePtr FromImage(std::string_view bytes, std::string name = {});

    const std::string& Name() const { return m_info.name; }
    base::Vec2 Size() const { return m_info.size; }
    base::Vec2 WorldSize() const { return m_info.size / kPixelsPerUnit; }
    base::Vec2 Pivot() const { return m_info.pivot; }
    const Border& GetBorder() const { return m_info.border; }
    bool HasBorder() const;
    const SpriteInfo& Info() const { return m_info; }

    // Never the same for two sprites of one engine.
    std::uint64_t Id() const { return m_id; }
    Bitmap LoadPixels() const;

private:
    SpriteInfo m_info;
    std::function<Bitmap()> m_load;
    std::uint64_t m_id;
};

// The baked sprites, found by name in the atlases under the content directory's "art" folder. Names are unique across
// atlases; an atlas is named after the list it was baked from.
class Sprites {
public:
    // Null for an empty name. Any other name that is not there is logged once, and remembered in Missing().
    static SpritePtr Get(std::string_view name);
    // Null, quietly, if it is not there.
    static SpritePtr Find(std::string_view name);
    static std::vector<std::string> AtlasNames();
    // In the order of its list; empty if there is no such atlas.
    static std::vector<SpritePtr> Atlas(std::string_view name);
    // Makes a sprite built in code findable, in place of any other of its name.
    static void Add(SpritePtr sprite);
    static const std::vector<std::string>& Missing();
};

} // namespace engine
