/*
 * Turns an element into the bytes of a sprite. Describe settles size, pivot and border in the
 * element's own units, DensityOf chooses the pixels per unit, and Draw paints at that scale,
 * calling itself through DrawShape for layers and used sprites. Each Draw runs the same order:
 * shape, recolouring, outline, then flip, rotation and fading. The bitmap it returns need not have
 * the exact size asked for, so callers centre it or cut it to fit. Sprites must all be defined
 * before the first fingerprint, and the fingerprint must succeed before anything else follows a
 * use.
 */
#include "tools/pack/art/Baker.h"

#include "base/Text.h"
#include "engine/text/TextPicture.h"
#include "tools/pack/art/Panel.h"
#include "tools/pack/art/Retouch.h"

#include <fmt/core.h>

#include <algorithm>

namespace pack {

using base::Vec2;
using engine::Bitmap;

namespace {

constexpr float kDefaultSize = 128;
// Counts layers as well as uses, since Fingerprint goes one deeper for both.
constexpr int kDeepestUse = 16;

// A thin shape still gets one pixel, so no bitmap has an empty side.
base::Vec2i Pixels(Vec2 size) {
    return {std::max(1, base::RoundToInt(size.x)), std::max(1, base::RoundToInt(size.y))};
}

// Offsets point up while rows count down, hence the minus. On a canvas 100 high, a layer 40 high
// with an offset of 10 starts at row 30 - 10 = 20.
void Centre(Bitmap& canvas, const Bitmap& layer, Vec2 offset = {}) {
    canvas.Blend(layer, (canvas.width - layer.width) / 2 + base::RoundToInt(offset.x),
                 (canvas.height - layer.height) / 2 - base::RoundToInt(offset.y));
}

// Cuts or pads evenly round the centre. For a picture 10 wide and a size of 16 the rectangle
// starts at -3, so this relies on Cropped accepting one that reaches beyond the picture.
Bitmap Framed(const Bitmap& picture, base::Vec2i size) {
    return picture.Cropped({(picture.width - size.x) / 2, (picture.height - size.y) / 2, size.x, size.y});
}

// The view box is stretched to the pixels even if the proportions differ, so a box of 24 x 24
// fills 200 x 100 completely.
Bitmap DrawSvg(const ArtElement& element, const std::string& markup, const base::Rect& viewBox, base::Vec2i pixels) {
    const std::optional<Bitmap> bitmap = Bitmap::FromSvg(
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    pixels.x, pixels.y, viewBox.x, viewBox.y, viewBox.width, viewBox.height, markup),
        0, 0);
    if (!bitmap) element.Fail("The SVG cannot be drawn");
    return Framed(*bitmap, pixels);
}

Bitmap DrawEmoji(const ArtElement& element, base::Vec2i pixels) {
    engine::Fonts& fonts = engine::Fonts::Get();
    auto glyphs = fonts.Shape(engine::Typeface::Emoji, base::ToUtf32(element.Text("glyph")));
    // Shaping can leave glyphs without advance beside the picture, such as a variation selector.
    // They are dropped so that the test for exactly one glyph holds; id 0 is the font's missing
    // glyph.
    std::erase_if(glyphs, [](const auto& glyph) { return glyph.advance == 0; });
    const Bitmap picture = glyphs.size() == 1 && glyphs[0].id != 0 ? fonts.EmojiPicture(glyphs[0].id) : Bitmap();
    if (picture.Empty()) element.Fail("\"" + element.Text("glyph") + "\" is not one emoji that the font has");
    // The font pads its square pictures at the sides.
    Bitmap square = Framed(picture, base::Vec2i(picture.height));
    square.BleedEdges();
    // Emoji keep their proportions: in 200 x 100 pixels the picture is 100 square with 50 clear
    // pixels on either side.
    const int side = std::min(pixels.x, pixels.y);
    return Framed(square.Resized(side, side), pixels);
}

Bitmap DrawGlow(const ArtElement& element, base::Vec2i pixels) {
    const base::Color color = element.Color("color", base::kWhite);
    // Kept below 1 because smoothstep is undefined when both its edges are equal.
    const float core = base::Clamp(element.Number("core", 0), 0, 0.99f);
    Bitmap glow(pixels.x, pixels.y);
    for (int y = 0; y < glow.height; ++y) {
        for (int x = 0; x < glow.width; ++x) {
            // Measured from the pixel's centre: 0 in the middle of the bitmap and 1 at the middle
            // of each side, so a wide bitmap gets an ellipse and the corners, at about 1.4, are
            // clear.
            const float distance = glm::length((Vec2(x, y) + 0.5f) / Vec2(pixels) * 2.0f - 1.0f);
            glow.At(x, y) = engine::PackColor(color.WithAlpha(color.a * (1 - glm::smoothstep(core, 1.0f, distance))));
        }
    }
    return glow;
}

Bitmap DrawText(const ArtElement& element, Vec2 size, float scale) {
    // By default a height of 100 gives a font size of 60, a smallest size of 15 and an outline of
    // about 5.5. The outline is taken off both sides of the room the text is fitted into.
    const float fontSize = element.Number("fontSize", size.y * 0.6f);
    const engine::TextStyle style{.size = fontSize,
                                  .minSize = fontSize / 4,
                                  .outline = element.Number("stroke", std::max(2.0f, fontSize / 11)),
                                  .outlineColor = element.Color("ink", kInk)};
    const std::string text = element.Text("text");
    const auto layout = engine::TextLayout::Fit(ShapeText(text, style), text.size(), style, size - 2 * style.outline);
    const auto picture = engine::TextPicture::Paint(layout, style, element.Color("color", base::kWhite), scale);
    if (!picture.sprite) element.Fail("The text is empty");
    return picture.sprite->LoadPixels();
}

} // namespace

bool Baker::Define(const std::string& name, ArtElement sprite) {
    return m_sprites.emplace(name, std::move(sprite)).second;
}

const ArtElement& Baker::Used(const ArtElement& use) const {
    const auto found = m_sprites.find(use.Text("sprite"));
    if (found == m_sprites.end()) use.Fail("There is no sprite \"" + use.Text("sprite") + "\" to use");
    return found->second;
}

// Name and collection are left out, so renaming or moving a sprite does not change its print. The
// print of a used sprite is added in full, so a change to it also changes all that are made from
// it.
std::string Baker::Fingerprint(const ArtElement& element, int depth) const {
    if (depth > kDeepestUse) element.Fail("A sprite is made from itself");
    std::string print = "<" + element.tag;
    for (const auto& [name, value] : element.attributes)
        if (name != "name" && name != "collection") print += fmt::format(" {}='{}'", name, value);
    print += element.markup;
    for (const ArtElement& layer : element.layers)
        print += Fingerprint(layer, depth + 1);
    if (element.tag == "Use") print += Fingerprint(Used(element), depth + 1);
    return print + ">";
}

// The element's own size comes first, then that of the Compose round it. A Use outside a Compose
// takes the size of what it uses.
Vec2 Baker::SizeOf(const ArtElement& element, std::optional<Vec2> container) const {
    if (const std::optional<Vec2> size = element.Pair("size")) {
        if (size->x < 1 || size->y < 1) element.Fail("A size is at least 1");
        return *size;
    }
    if (container) return *container;
    if (element.tag == "Use") return SizeOf(Used(element));
    return element.tag == "Panel" ? Panel(element).NaturalSize() : Vec2(kDefaultSize);
}

// Vectors are baked fine enough for a dense display unless they are large; emoji have no more detail to give.
float Baker::DensityOf(const ArtElement& sprite, Vec2 size) const {
    // An explicit density wins, and a Use without one follows the used sprite's rule at its own
    // size. A glow of 512 gets 0.5; an emoji of 64 gets 2, one of 100 gets 1.44 and one of 144 or
    // more gets 1.
    if (sprite.Has("density")) return base::Clamp(sprite.Number("density", 1), 0.1f, 4);
    if (sprite.tag == "Use") return DensityOf(Used(sprite), size);
    const float longest = std::max(size.x, size.y);
    if (sprite.tag == "Glow") return std::min(1.0f, 256 / longest);
    if (sprite.tag == "Emoji" || (sprite.tag == "Compose" && !sprite.Has("border")))
        return base::Clamp(144 / longest, 1, 2);
    return longest <= 400 ? 2 : 1;
}

engine::SpriteInfo Baker::Describe(const ArtElement& sprite) const {
    // A Use starts from the pivot and border of what it uses and replaces only what it sets
    // itself. The size is always its own, so an inherited border is checked against the new size
    // below.
    engine::SpriteInfo info = sprite.tag == "Use" ? Describe(Used(sprite)) : engine::SpriteInfo{};
    info.size = SizeOf(sprite);
    info.pivot = sprite.Pair("pivot").value_or(info.pivot);
    if (sprite.tag == "Panel") info.border = Panel(sprite).Border(info.size);
    if (sprite.Has("border")) {
        const std::vector<float> sides = sprite.Numbers("border", 4);
        info.border = {sides[0], sides[1], sides[2], sides[3]};
    }
    if (std::min({info.border.left, info.border.bottom, info.border.right, info.border.top}) < 0)
        sprite.Fail("A side of the border is less than 0");
    // Equality fails too: sides of 30 and 30 in a width of 60 leave no middle.
    if (info.border.left + info.border.right >= info.size.x || info.border.bottom + info.border.top >= info.size.y)
        sprite.Fail("The border leaves nothing to stretch");
    return info;
}

std::string Baker::Bake(const ArtElement& sprite) const {
    const engine::SpriteInfo info = Describe(sprite);
    const float density = DensityOf(sprite, info.size);
    const base::Vec2i pixels = Pixels(info.size * density);
    if (!Bitmap::Drawable(pixels.x, pixels.y))
        sprite.Fail(fmt::format("{} x {} pixels are more than the engine draws: {} a side and {} in all", pixels.x,
                                pixels.y, Bitmap::kLargestSide, Bitmap::kLargestPixels));
    Bitmap bitmap = Framed(Draw(sprite, info.size, Vec2(density)), pixels);
    bitmap.BleedEdges();
    return engine::Sprite::Bake(info, bitmap);
}

Bitmap Baker::Draw(const ArtElement& element, Vec2 size, Vec2 scale) const {
    // An emoji of 100 x 100 at scale 2 has an outline of 6.67 pixels and so a margin of 8. The
    // shape is drawn into 184 pixels instead of 200, at a scale of 1.84.
    const float outline =
        std::min(scale.x, scale.y) *
        element.Number("outline", element.tag == "Emoji" ? std::max(2.0f, std::min(size.x, size.y) / 30) : 0);
    // The shape makes room for its outline, so the whole keeps the size it was given.
    const float margin = outline > 0 ? std::ceil(outline) + 1 : 0;
    Bitmap bitmap = DrawShape(element, size, glm::max(size * scale - 2 * margin, 1.0f) / size);
    // Recolouring comes before the outline, so this element's ink keeps its colour; arranging
    // comes after it, so the outline turns and fades with the shape.
    Recolor(bitmap, element);
    if (outline > 0) bitmap = bitmap.Outlined(outline, engine::PackColor(element.Color("ink", kInk)));
    Arrange(bitmap, element);
    return bitmap;
}

Bitmap Baker::DrawShape(const ArtElement& element, Vec2 size, Vec2 scale) const {
    const base::Vec2i pixels = Pixels(size * scale);
    if (element.tag == "Emoji") return DrawEmoji(element, pixels);
    if (element.tag == "Glow") return DrawGlow(element, pixels);
    if (element.tag == "Text") return DrawText(element, size, std::min(scale.x, scale.y));
    if (element.tag == "Panel") return DrawSvg(element, Panel(element).Markup(size), {0, 0, size.x, size.y}, pixels);
    if (element.tag == "Svg") {
        const std::vector<float> box =
            element.Has("viewBox") ? element.Numbers("viewBox", 4) : std::vector{0.f, 0.f, size.x, size.y};
        return DrawSvg(element, element.markup, {box[0], box[1], box[2], box[3]}, pixels);
    }
    if (element.tag == "Use") {
        // A panel takes a new size as it would when sliced; anything else is scaled.
        const ArtElement& used = Used(element);
        // For a used sprite of 128 shown at 64, a scale of 2 becomes 2 * 64 / 128 = 1, which again
        // gives 128 pixels.
        const Vec2 ownSize = used.tag == "Panel" ? size : SizeOf(used);
        return Draw(used, ownSize, scale * size / ownSize);
    }
    Bitmap canvas(pixels.x, pixels.y);
    for (const ArtElement& layer : element.layers)
        Centre(canvas, Draw(layer, SizeOf(layer, size), scale), layer.Pair("at").value_or(Vec2()) * scale);
    return canvas;
}

} // namespace pack
