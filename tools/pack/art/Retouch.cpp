/*
 * Changes the pixels of a drawn bitmap as the element's common attributes ask. Recolor works on
 * each pixel alone and keeps the size, while Arrange moves pixels and can replace the bitmap with
 * a larger one when it rotates. Baker::Draw calls them in that order, with the outline added in
 * between.
 */
#include "tools/pack/art/Retouch.h"

#include "base/Text.h"
#include "engine/scene/Affine.h"
#include "tools/pack/art/Panel.h"

#include <cmath>

namespace pack {

using base::Color;
using base::Vec2;
using base::Vec3;
using engine::Bitmap;

namespace {

Color Unpack(std::uint32_t pixel) {
    return Color::Rgb(pixel & 0xFFFFFF, static_cast<float>(pixel >> 24) / 255);
}

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// Mixes the four nearest pixels, whose centres lie at halves: at x = 1.25, pixel 0 weighs 0.25 and
// pixel 1 weighs 0.75. Colours are weighted by alpha and divided by it at the end, so clear pixels
// do not tint the edge. Neighbours outside the bitmap count as clear.
Color Sample(const Bitmap& bitmap, Vec2 point) {
    const Vec2 corner = glm::floor(point - 0.5f);
    Color sum = base::kClear;
    for (const Vec2& step : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const base::Vec2i at = corner + step;
        if (at.x < 0 || at.y < 0 || at.x >= bitmap.width || at.y >= bitmap.height) continue;
        const Vec2 weight = 1.0f - glm::abs(point - 0.5f - Vec2(at));
        const Color color = Unpack(bitmap.At(at.x, at.y));
        sum = sum + color.WithAlpha(1) * (color.a * weight.x * weight.y);
    }
    return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a) : sum;
}

Bitmap Turned(const Bitmap& source, float degrees) {
    const Vec2 size(source.width, source.height);
    const engine::Affine back = engine::Affine::From(size / 2.0f, degrees, {1, 1});
    // The small deduction keeps a rounding error from adding a row: 100.00001 stays 100 instead of
    // becoming 101.
    const Vec2 extent = glm::ceil(back.Bounds({0, 0, size.x, size.y}).Size() - 0.01f);
    Bitmap result(base::ToInt(extent.x), base::ToInt(extent.y));
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x)
            result.At(x, y) = engine::PackColor(Sample(source, back.Point(Vec2(x, y) + 0.5f - extent / 2.0f)));
    return result;
}

} // namespace

void Recolor(Bitmap& bitmap, const ArtElement& element) {
    if (std::ranges::none_of(std::array{"hue", "saturation", "brightness", "tint", "fill"},
                             [&](const char* name) { return element.Has(name); }))
        return;
    const float hue = element.Number("hue", 0) * base::kDegToRad;
    const float saturation = element.Number("saturation", 1);
    const float brightness = element.Number("brightness", 1);
    const Color tint = element.Color("tint", base::kWhite);
    const Color fill = element.Color("fill", base::kWhite);
    const bool filled = element.Has("fill");
    const Vec3 greyAxis = glm::normalize(Vec3(1));
    for (std::uint32_t& pixel : bitmap.pixels) {
        const Color color = Unpack(pixel);
        Vec3 rgb = Rgb(color);
        // The ink of a sprite that is being reused stays ink.
        const float freedom = base::Clamp01(glm::distance(rgb, Rgb(kInk)) * 6);
        // Turns the colour about the grey axis, so greys stay as they are whatever the hue.
        rgb = rgb * std::cos(hue) + glm::cross(greyAxis, rgb) * std::sin(hue) +
              greyAxis * glm::dot(greyAxis, rgb) * (1 - std::cos(hue));
        // Saturation 0 leaves the grey of equal brightness, 1 changes nothing and more than 1
        // moves away from grey.
        rgb = glm::mix(Vec3(glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f))), rgb, saturation) * brightness * Rgb(tint);
        // A colour at a distance of 1/6 or more from the ink changes fully, one at 1/12 by half
        // and the ink itself not at all. A fill ignores this and replaces the ink as well.
        rgb = filled ? Rgb(fill) : glm::mix(Rgb(color), rgb, freedom);
        pixel = engine::PackColor({rgb.r, rgb.g, rgb.b, color.a * tint.a * fill.a});
    }
}

void Arrange(Bitmap& bitmap, const ArtElement& element) {
    const std::string flip = element.Text("flip");
    if (flip.find_first_not_of("xy") != std::string::npos) element.Fail("flip is x, y or xy");
    bitmap.Flip(base::Contains(flip, "x"), base::Contains(flip, "y"));
    // Turned grows the bitmap to hold the corners, so 100 x 50 turned by 90 degrees becomes 50 x
    // 100. The caller has to centre or cut it.
    if (const float degrees = element.Number("rotate", 0); degrees != 0) bitmap = Turned(bitmap, degrees);
    if (const float alpha = element.Number("alpha", 1); alpha != 1)
        for (std::uint32_t& pixel : bitmap.pixels)
            pixel = engine::MultiplyColors(pixel, engine::PackColor(base::kWhite.WithAlpha(alpha)));
}

} // namespace pack
