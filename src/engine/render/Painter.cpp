/*
 * Turns shapes in a node's coordinates into device quads and triangles for the surface. Sprites,
 * whether whole, sliced or tiled, end in DrawPart, which cuts them to the shown area; fills and
 * triangles reach the surface on their own paths. Group alpha is multiplied in at the last step of
 * each path, so a method that hands over to another must pass the colour on untouched. Variants
 * such as turning and mirroring work on a copy of the painter with a changed transform, which
 * leaves the caller's as it was.
 */
#include "engine/render/Painter.h"

#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace engine {

using base::Rect;
using base::Vec2;

namespace {

// From the unit square with y down to a rectangle with y up.
Affine Placing(const Rect& rect) {
    // For the rectangle {10, 20, 30, 40}, (0, 0) goes to its top left (10, 60) and (1, 1) to its
    // bottom right (40, 20).
    return {{rect.width, 0}, {0, -rect.height}, {rect.x, rect.y + rect.height}};
}

// The visible fractions as a rectangle in local units: {0, 0, 0.3, 1} of {10, 20, 200, 50} is {10,
// 20, 60, 50}.
Rect Shown(const Rect& rect, const Paint& paint) {
    return Affine::From(rect.Min(), 0, rect.Size()).Bounds(paint.visible);
}

PixelRect Whole(const Sprite& sprite) {
    return {0, 0, sprite.Info().pixelWidth, sprite.Info().pixelHeight};
}

// The two sides of a nine-slice border along one axis, held to the sprite: a side that is not a number or is less
// than 0 is none, and two that together are more than the whole share it in their proportion.
std::pair<float, float> Held(float first, float last, float whole) {
    const auto side = [](float border) { return std::isfinite(border) ? std::max(border, 0.0f) : 0.0f; };
    first = side(first);
    last = side(last);
    whole = std::isfinite(whole) ? std::max(whole, 0.0f) : 0.0f;
    // Sides of 30 and 10 on a whole of 20 become 15 and 5. The division is sound because the sum
    // is above a whole that is at least 0.
    if (const float across = first + last; across > whole) return {first * whole / across, last * whole / across};
    return {first, last};
}

// The cuts of a nine-slice along one axis: in the picture, and where they are drawn, in order within both whatever
// the border. The middle keeps a pixel at least, so that a border as large as the whole leaves no hole.
struct Cuts {
    std::array<int, 4> pixels;
    std::array<float, 4> places;

    // Borders are in the sprite's units, and the scale applies to the drawn places alone. With 64
    // pixels for 32 units, borders of 8 and a length of 100 from 0, the pixels are cut at 0, 16,
    // 48, 64 and the places at 0, 8, 92, 100.
    Cuts(int pixelLength, float nativeLength, float first, float last, float start, float length, float scale) {
        const auto inPixels = [&](float border) {
            if (!(nativeLength > 0)) return 0;
            return std::clamp(base::RoundToInt(border * static_cast<float>(pixelLength) / nativeLength), 0,
                              pixelLength);
        };
        int firstCut = inPixels(first), lastCut = std::max(firstCut, pixelLength - inPixels(last));
        // When the cuts meet, the middle takes a pixel from the first side, or from the last if
        // the first has none: 32 and 32 of 64 pixels are cut at 31 and 32.
        if (lastCut == firstCut && pixelLength > 0) {
            if (firstCut > 0)
                --firstCut;
            else
                ++lastCut;
        }
        pixels = {0, firstCut, lastCut, pixelLength};
        const float firstPlace = std::clamp(first * scale, 0.0f, length);
        places = {start, start + firstPlace, start + std::max(firstPlace, length - last * scale), start + length};
    }
};

} // namespace

Painter::Painter(Surface& surface, const Affine& worldToDevice, const Affine& localToWorld, float alpha)
    : m_surface(surface), m_worldToDevice(worldToDevice), m_toDevice(worldToDevice * localToWorld), m_alpha(alpha) {}

// Replaces the node's transform rather than adding to it, which is why the world's transform is
// kept apart.
void Painter::SetTransform(const Affine& localToWorld) {
    m_toDevice = m_worldToDevice * localToWorld;
}

float Painter::PixelScale() const {
    // Under uneven scaling the larger axis counts.
    return std::max(glm::length(m_toDevice.xAxis), glm::length(m_toDevice.yAxis));
}

bool Painter::IsVisible(const Rect& rect) const {
    return !m_surface.IsCulled(m_toDevice * Placing(rect));
}

void Painter::FillRect(const Rect& rect, base::Color color) {
    if (!rect.IsEmpty()) m_surface.Fill(m_toDevice * Placing(rect), color.WithAlpha(color.a * m_alpha));
}

void Painter::DrawPart(const Sprite& sprite, const PixelRect& part, const Rect& rect, const Rect& shown, Paint paint,
                       bool abuts) {
    const Rect seen = rect.Intersection(shown);
    // Must come before the divisions by width and height below.
    if (rect.IsEmpty() || seen.IsEmpty()) return;
    paint.color.a *= m_alpha;
    // The incoming fractions are replaced, since `shown` already accounts for them. These are
    // measured from the top, like the unit square: the lower half of a rectangle is {0, 0.5, 1,
    // 0.5}. The quad stays whole, so cutting does not squash the picture.
    paint.visible = {(seen.x - rect.x) / rect.width, (rect.Max().y - seen.Max().y) / rect.height,
                     seen.width / rect.width, seen.height / rect.height};
    m_surface.Draw(sprite, part, m_toDevice * Placing(rect), paint, abuts);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) {
    DrawPart(sprite, Whole(sprite), rect, Shown(rect, paint), paint, false);
}

void Painter::DrawSprite(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, const Paint& paint) {
    Painter turned = *this;
    // The origin moves to the centre, so the rectangle around it turns about its middle.
    turned.m_toDevice = m_toDevice * Affine::From(center, degrees, {1, 1});
    turned.DrawSprite(sprite, Rect::FromCorners(-size / 2.0f, size / 2.0f), paint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, float borderScale) {
    if (!sprite.HasBorder()) return DrawSprite(sprite, rect, paint);
    if (!IsVisible(rect)) return;
    const Border& claimed = sprite.GetBorder();
    Border border;
    std::tie(border.left, border.right) = Held(claimed.left, claimed.right, sprite.Size().x);
    std::tie(border.bottom, border.top) = Held(claimed.bottom, claimed.top, sprite.Size().y);
    // Both axes share one scale, the smallest that either needs, so corners keep their shape.
    // Borders of 20 and 20 in a width of 30 give 0.75, and each is drawn 15 wide.
    if (const float across = border.left + border.right; across > 0)
        borderScale = std::min(borderScale, rect.width / across);
    if (const float down = border.top + border.bottom; down > 0)
        borderScale = std::min(borderScale, rect.height / down);

    // Flipping mirrors the whole arrangement, not each slice in its place.
    Painter mirrored = *this;
    const Vec2 sign{paint.flipX ? -1 : 1, paint.flipY ? -1 : 1};
    // A flipped axis maps x to twice the centre less x: between 10 and 30, 12 goes to 28. An axis
    // that is not flipped stays put.
    const Affine mirror = Affine::From(rect.Center() * (1.0f - sign), 0, sign);
    mirrored.m_toDevice = m_toDevice * mirror;
    Paint plain = paint;
    // The transform already mirrors, so flags left set would flip each slice back.
    plain.flipX = plain.flipY = false;

    const PixelRect whole = Whole(sprite);
    // The shown area is mirrored beforehand and the transform mirrors it back, so a bar at 30%
    // still fills from the same side when flipped.
    const Rect shown = mirror.Bounds(Shown(rect, paint));
    const Cuts x(whole.width, sprite.Size().x, border.left, border.right, rect.x, rect.width, borderScale);
    const Cuts y(whole.height, sprite.Size().y, border.bottom, border.top, rect.y, rect.height, borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cuts count pixels from the bottom and the part counts from the top: with cuts at 0,
            // 16, 48, 64, the bottom row starts at pixel 48.
            const PixelRect part{x.pixels[column], whole.height - y.pixels[row + 1],
                                 x.pixels[column + 1] - x.pixels[column], y.pixels[row + 1] - y.pixels[row]};
            const Rect cell =
                Rect::FromCorners({x.places[column], y.places[row]}, {x.places[column + 1], y.places[row + 1]});
            mirrored.DrawPart(sprite, part, cell, shown, plain, true);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tile, const Paint& paint) {
    constexpr float kMostTiles = 4096;
    // Written as a negation so that a tile size that is not a number is turned away too.
    if (!(tile.x > 0 && tile.y > 0) || rect.IsEmpty()) return;
    const Vec2 count = glm::ceil(rect.Size() / tile);
    // Past the limit the sprite is stretched once over the whole rectangle instead.
    if (!(count.x * count.y <= kMostTiles)) return DrawSprite(sprite, rect, paint);
    // Also trims the copies that overrun: tiles 30 wide in a width of 100 make four columns, and
    // the last, from 90 to 120, ends at 100.
    const Rect shown = Shown(rect, paint);
    for (Vec2 cell{0, 0}; cell.y < count.y; ++cell.y)
        for (cell.x = 0; cell.x < count.x; ++cell.x)
            DrawPart(sprite, Whole(sprite),
                     Rect::FromCorners(rect.Min() + cell * tile, rect.Min() + (cell + 1.0f) * tile), shown, paint,
                     true);
}

void Painter::DrawRadial(const Sprite* sprite, const Rect& rect, float startDegrees, float sweepDegrees,
                         const Paint& paint) {
    sweepDegrees = base::Clamp(sweepDegrees, -360, 360);
    if (sweepDegrees == 0 || !std::isfinite(startDegrees)) return;
    if (std::abs(sweepDegrees) == 360) return sprite ? DrawSprite(*sprite, rect, paint) : FillRect(rect, paint.color);

    // A fan from the centre to the rectangle's rim, with a point at every corner it passes.
    const float from = std::fmod(std::min(startDegrees, startDegrees + sweepDegrees), 360.0f);
    // The fan starts at the lower angle whichever way the sweep runs: a start of 0 with a sweep of
    // -90 goes from -90 to 0.
    const float to = from + std::abs(sweepDegrees);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const auto add = [&](Vec2 uv) {
        vertices.push_back(
            {m_toDevice.Point(rect.Min() + uv * rect.Size()), paint.color.WithAlpha(paint.color.a * m_alpha), uv});
        // From the third point on, each closes a triangle with the centre and the point before it.
        if (const int last = static_cast<int>(vertices.size()) - 1; last >= 2)
            indices.insert(indices.end(), {0, last - 1, last});
    };
    const auto addRim = [&](float degrees) {
        const Vec2 direction = base::Rotated({0, 1}, -degrees);
        // Dividing by the longer component pushes the direction out to the rim: 0 degrees gives
        // (0.5, 1) and 45 gives (1, 1). Angles are those of the unit square, so 45 meets the
        // corner of an oblong rectangle too.
        add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    add({0.5f, 0.5f});
    addRim(from);
    // Starts at the first corner strictly after `from`: 0 gives 45, and 45 gives 135. Without
    // these points a straight edge would cut the corners off.
    for (float corner = 45 + 90 * std::floor((from + 45) / 90); corner < to; corner += 90)
        addRim(corner);
    addRim(to);
    // Goes straight to the surface, because the points are already in device space with group
    // alpha applied; this class's DrawTriangles would apply both again.
    m_surface.DrawTriangles(vertices, indices, sprite, paint);
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite,
                            bool additive) {
    // The caller's vertices are read-only, so a copy is placed and faded.
    std::vector<Vertex> placed(vertices.begin(), vertices.end());
    for (Vertex& vertex : placed) {
        vertex.position = m_toDevice.Point(vertex.position);
        vertex.color.a *= m_alpha;
    }
    m_surface.DrawTriangles(placed, indices, sprite, {.additive = additive});
}

} // namespace engine
