// Pixels in memory: rows from the top, each pixel 0xAARRGGBB with the colour not multiplied by the alpha.
#pragma once

#include "base/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::uint32_t PackColor(const base::Color& color);
std::uint32_t MultiplyColors(std::uint32_t a, std::uint32_t b);
std::uint32_t BlendColors(std::uint32_t under, std::uint32_t over);

// Whole pixels, from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

struct Bitmap {
    // The largest picture that the engine unpacks, whatever its source: a sprite of a pack, a PNG or JPEG file or
    // download. The content's largest are the backdrops, 750 x 1334 (a million pixels, 3.8 MiB unpacked), and the
    // widest is 800; this leaves three times the side and four times the pixels (16 MiB unpacked). docs/art.md has it.
    static constexpr int kLargestSide = 4096;
    static constexpr std::int64_t kLargestPixels = std::int64_t{2048} * 2048;
    // Whether a picture of that size is one the engine would unpack and draw.
    static bool Drawable(std::int64_t width, std::int64_t height);
    // Why a picture of that size is not Drawable, to follow its name in a sentence; empty if it is.
    static std::string Undrawable(std::int64_t width, std::int64_t height);

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0);

    // The most scans that a JPEG may take to build its picture. Each is a pass over the whole of it, and encoders
    // write ten or so.
    static constexpr int kMostScans = 100;

    // The size that a PNG's or JPEG's header gives, as the decoder itself reads it, decoding no pixel; nothing if the
    // bytes have none.
    static std::optional<base::Vec2i> Measure(std::string_view bytes);
    // Why a PNG or JPEG would cost more to decode than the engine allows, told from its headers and the layout of its
    // data without decoding: a size that is not Drawable, image data past what its pixels need or a great deal of
    // other data beside them (PNG), or more than kMostScans scans (JPEG). Empty if none, or if the bytes are no
    // picture that Measure reads.
    static std::string Excess(std::string_view bytes);
    // A PNG whose chunks run past its end before its last one, as a PNG cut short does, told from the chunks' lengths
    // alone. Other pictures are not told so, as their decoders may end early.
    static bool CutShort(std::string_view bytes);
    // PNG or JPEG. Nothing if the bytes are neither, if the decoder cannot read them, or if they have an Excess:
    // that is known before any pixel is made, and the decoder holds to the same bounds as it reads.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    // As large as fits that size with its proportions kept; 0 x 0 takes the size the document gives itself.
    static std::optional<Bitmap> FromSvg(std::string_view document, int width, int height);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    bool Empty() const { return pixels.empty(); }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    Bitmap Cropped(PixelRect part) const;
    // Smoothly, whether larger or smaller.
    Bitmap Resized(int newWidth, int newHeight) const;
    // Only `window` of the picture resized to that size, which may be far larger than any window: what a picture
    // much larger than the screen shows of itself. Nothing outside the window is made.
    Bitmap Resized(int newWidth, int newHeight, PixelRect window) const;
    void Flip(bool horizontally, bool vertically);
    // Lays `top` over this picture with its top left corner at (x, y).
    void Blend(const Bitmap& top, int x, int y);
    // The picture on a solid rim of that colour and thickness; each side grows by the thickness rounded up, plus one.
    Bitmap Outlined(float thickness, std::uint32_t color) const;
    // Gives clear pixels the colour of their visible neighbours, so that scaling leaves no dark fringe.
    void BleedEdges();
};

} // namespace engine
