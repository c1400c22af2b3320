/*
 * Paints the lines of a finished layout into one canvas and trims that to a sprite. Paint sizes
 * the canvas from the layout plus a margin, then walks the same glyphs in up to two passes:
 * outline and shadow, then faces, underlines and pictures. Both passes go through a GlyphPainter,
 * which blends glyph masks or pictures at a pen that starts on each line's baseline. Layout units
 * become pixels through one scale, and the sprite's area is divided by it again at the end.
 */
#include "engine/text/TextPicture.h"

#include <cmath>

namespace engine {
namespace {

// In canvas pixels. Paint lowers its scale rather than go much beyond this.
constexpr float kLongestSide = 4096;
constexpr float kItalicDegrees = 12;
constexpr float kPictureSize = 1.15f;

// What is not clear, with a pixel to spare for filtering.
PixelRect InkedPart(const Bitmap& bitmap) {
    int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y) >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Ink in columns 3 to 5 gives x 2 and width 5, so columns 2 to 6. With ink at the bitmap's
    // edge the rectangle reaches one pixel outside it.
    return right < 0 ? PixelRect{} : PixelRect{left - 1, top - 1, right - left + 3, bottom - top + 3};
}

// Holds references to the canvas and the style, so both must outlive it. Pens are in canvas
// pixels, with y on the baseline.
class GlyphPainter {
public:
    GlyphPainter(Bitmap& canvas, const TextStyle& style, base::Color color, float fontSize, float scale)
        : m_canvas(canvas), m_style(style), m_color(color), m_fontPixels(fontSize * scale), m_scale(scale) {}

    void Ink(const ShapedGlyph& glyph, base::Vec2 pen) {
        if (glyph.IsPicture() || glyph.IsBlank()) return;
        const std::uint32_t ink = PackColor(m_style.outlineColor);
        // Whole pixels. The step below is at least 1 because half of a drop of 0 or 1 is 0, and
        // the loop would not end.
        const int drop = base::RoundToInt(m_style.shadow * m_scale);
        for (const float outline : {m_style.outline, 0.0f}) {
            // Stamped all the way down, so that thin strokes leave no gap above their shadow.
            for (int down = drop; down >= 0; down -= std::max(1, drop / 2))
                Stamp(glyph, pen + base::Vec2(0, down), outline, [&](float, float) { return ink; });
        }
    }

    void Fill(const ShapedGlyph& glyph, base::Vec2 pen) {
        const base::Color color = glyph.look.color.value_or(m_color);
        const std::uint32_t packed = PackColor(color);
        if (glyph.look.underline) {
            // Drawn before the blank check, so that the line runs on under spaces. At 56 font
            // pixels it is 4 thick and starts 7 below the baseline. The advance already contains
            // the look's scale, which is why that is not applied here.
            const Bitmap rule(base::CeilToInt(glyph.advance * m_fontPixels), base::CeilToInt(m_fontPixels / 14),
                              packed);
            m_canvas.Blend(rule, base::RoundToInt(pen.x), base::RoundToInt(pen.y + m_fontPixels / 8));
        }
        if (glyph.IsBlank()) return;
        if (glyph.IsPicture()) return Place(glyph, pen);
        if (!m_style.gradient) return Stamp(glyph, pen, 0, [&](float, float) { return packed; });
        const TextGradient& corners = *m_style.gradient;
        // The fractions run across the glyph's own mask, so the gradient starts anew with each
        // glyph instead of spanning the line.
        Stamp(glyph, pen, 0, [&](float u, float v) {
            return PackColor(color * base::Lerp(base::Lerp(corners.topLeft, corners.topRight, u),
                                                base::Lerp(corners.bottomLeft, corners.bottomRight, u), v));
        });
    }

private:
    template <class ColorAt>
    void Stamp(const ShapedGlyph& glyph, base::Vec2 pen, float outline, const ColorAt& colorAt) {
        // The pen is placed to a third of a pixel: even spacing, and few masks.
        const int thirds = base::RoundToInt(pen.x * 3);
        const float slant = m_style.slant + (glyph.look.italic ? kItalicDegrees : 0);
        // Size and outline are rounded to eighths of a pixel, so that nearly equal ones share a
        // mask: 20.3 pixels become 162 eighths, passed as 1296. The clamp keeps the tangent
        // between -1 and 1.
        const Fonts::Mask& mask =
            Fonts::Get().MaskOf({glyph.typeface, glyph.id, base::RoundToInt(m_fontPixels * glyph.look.scale * 8) * 8,
                                 base::RoundToInt(outline * m_scale * 8) * 8, thirds % 3 * 21,
                                 base::RoundToInt(std::tan(base::Clamp(slant, -45, 45) * base::kDegToRad) * 64)});
        // A pen at 10.4 is 31 thirds: pixel 10 here, and a remainder of 1 that went into the
        // choice of mask.
        const int left = thirds / 3 + mask.left;
        const int top = base::RoundToInt(pen.y) - mask.top;
        // Clipped to the canvas on all four sides: a mask that starts at row -2 is read from its
        // row 2 on.
        for (int y = std::max(0, -top); y < std::min(mask.height, m_canvas.height - top); ++y) {
            for (int x = std::max(0, -left); x < std::min(mask.width, m_canvas.width - left); ++x) {
                const std::uint32_t coverage = mask.coverage[y * mask.width + x];
                if (coverage == 0) continue;
                const std::uint32_t color = colorAt(static_cast<float>(x) / static_cast<float>(mask.width),
                                                    static_cast<float>(y) / static_cast<float>(mask.height));
                std::uint32_t& pixel = m_canvas.At(left + x, top + y);
                // Coverage scales the colour's own alpha, in the top byte: 128 of 255 covered at
                // alpha 128 blends with 64.
                pixel = BlendColors(pixel, (color >> 24) * coverage / 255 << 24 | (color & 0xFFFFFF));
            }
        }
    }

    void Place(const ShapedGlyph& glyph, base::Vec2 pen) {
        Bitmap picture = glyph.sprite ? glyph.sprite->LoadPixels() : Fonts::Get().EmojiPicture(glyph.id);
        // Fitted by what it inks, so that a picture with room around it is as large as one without.
        const PixelRect inked = InkedPart(picture);
        // A wholly clear picture has no side to fit by.
        if (inked.Empty()) return;
        picture = picture.Cropped(inked);
        const float fontPixels = m_fontPixels * glyph.look.scale;
        // The longer side decides, so proportions stay: at 40 font pixels, 100 by 50 becomes 46 by
        // 23.
        const float fit = fontPixels * kPictureSize / static_cast<float>(std::max(picture.width, picture.height));
        picture = picture.Resized(base::RoundToInt(picture.width * fit), base::RoundToInt(picture.height * fit));
        // Sprites get no outline. It is added after resizing, so that its width is in canvas
        // pixels, and capped at a sixteenth of the font size.
        if (!glyph.sprite && m_style.outline > 0)
            picture =
                picture.Outlined(std::min(m_style.outline * m_scale, fontPixels / 16), PackColor(m_style.outlineColor));
        // The middle of the advance, half a capital's height above the baseline.
        const base::Vec2 center =
            pen + base::Vec2(glyph.advance * m_fontPixels, -fontPixels * TextLayout::kCapHeight) / 2.0f;
        m_canvas.Blend(picture, base::RoundToInt(center.x - picture.width / 2.0),
                       base::RoundToInt(center.y - picture.height / 2.0));
    }

    Bitmap& m_canvas;
    const TextStyle& m_style;
    base::Color m_color;
    float m_fontPixels;
    float m_scale;
};

} // namespace

// In layout units: size 28 with outline 2 and shadow 3 gives 16.2.
float TextPicture::Margin(const TextLayout& layout, const TextStyle& style) {
    return layout.fontSize * 0.4f + style.outline + style.shadow;
}

TextPicture TextPicture::Paint(const TextLayout& layout, const TextStyle& style, base::Color color, float scale) {
    const base::Vec2 extent = layout.size + 2 * Margin(layout, style);
    // An extent of 2000 units at scale 3 would need 6000 pixels, so the scale drops to 2.048. What
    // follows must use this lowered scale, or glyphs and area would no longer agree.
    scale = std::min(scale, kLongestSide / std::max(extent.x, extent.y));
    const float margin = std::ceil(Margin(layout, style) * scale) + 1;
    const bool inked = style.outline > 0 || style.shadow > 0;
    // Clear pixels take the colour of the edge, which filtering will mix them with.
    Bitmap canvas(base::CeilToInt(layout.size.x * scale + 2 * margin),
                  base::CeilToInt(layout.size.y * scale + 2 * margin),
                  PackColor((inked ? style.outlineColor : color).WithAlpha(0)));

    GlyphPainter painter(canvas, style, color.WithAlpha(1), layout.fontSize, scale);
    // All the ink first, so that no outline covers its neighbour's face.
    for (const auto pass : {&GlyphPainter::Ink, &GlyphPainter::Fill}) {
        if (pass == &GlyphPainter::Ink && !inked) continue;
        for (const TextLayout::Line& line : layout.lines) {
            // Each pass starts the pen afresh and advances it alike, which keeps a face on top of
            // its own ink.
            base::Vec2 pen = base::Vec2(line.left, line.baseline) * scale + margin;
            for (const ShapedGlyph& glyph : line.glyphs) {
                (painter.*pass)(glyph, pen);
                pen.x += glyph.advance * layout.fontSize * scale;
            }
        }
    }

    const PixelRect part = InkedPart(canvas);
    if (part.Empty()) return {};
    // Back from canvas pixels to the layout's corner. With margin 20 and scale 2, a part that
    // starts at 10 lies at -5 units, left of the layout.
    const base::Vec2 corner = base::Vec2(part.x, part.y) - margin;
    return {Sprite::FromBitmap(canvas.Cropped(part)),
            base::Rect::FromCorners(corner / scale, (corner + base::Vec2(part.width, part.height)) / scale)};
}

} // namespace engine
