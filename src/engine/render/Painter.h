// What a graphic draws with. Coordinates are those of the graphic's own node, y up; the painter applies the node's
// transform, the camera, group alpha and clipping. It is only valid during Graphic::Draw.
#pragma once

#include "base/Math.h"
#include "engine/scene/Affine.h"

#include <span>

namespace engine {

class Sprite;
class Surface;
struct PixelRect;

struct Paint {
    // Multiplies the picture.
    base::Color color{1, 1, 1, 1};
    // From 0 to 1: towards plain white, and eaten away behind a glowing edge.
    float flash = 0;
    float burn = 0;
    bool grey = false;
    // Adds light instead of covering.
    bool additive = false;
    bool flipX = false;
    bool flipY = false;
    // The part of the drawn rectangle that is shown, as fractions from its bottom left: a bar at 30% is {0, 0, 0.3, 1}.
    base::Rect visible{0, 0, 1, 1};
};

struct Vertex {
    base::Vec2 position{0, 0};
    base::Color color{1, 1, 1, 1};
    // Fractions of the sprite from its bottom left.
    base::Vec2 uv{0, 0};
};

class Painter {
public:
    Painter(Surface& surface, const Affine& worldToDevice, const Affine& localToWorld, float alpha);

    // Draws what follows in another space: pass Affine{} for world coordinates.
    void SetTransform(const Affine& localToWorld);
    // Device pixels to one local unit.
    float PixelScale() const;
    // False if all of it lies off the screen or outside the mask, for a graphic that can save itself work.
    bool IsVisible(const base::Rect& rect) const;

    void FillRect(const base::Rect& rect, base::Color color);
    void DrawSprite(const Sprite& sprite, const base::Rect& rect, const Paint& paint = {});
    // Turned about its centre.
    void DrawSprite(const Sprite& sprite, base::Vec2 center, base::Vec2 size, float degrees, const Paint& paint = {});
    // Nine-slice: the border keeps its size times `borderScale`, and shrinks evenly if the rectangle is too small.
    void DrawSliced(const Sprite& sprite, const base::Rect& rect, const Paint& paint = {}, float borderScale = 1);
    // Repeats the sprite from the bottom left, each copy `tile` large.
    void DrawTiled(const Sprite& sprite, const base::Rect& rect, base::Vec2 tile, const Paint& paint = {});
    // A pie slice of the sprite, or of a plain rectangle without one. Degrees run clockwise from the top; a negative
    // sweep runs the other way.
    void DrawRadial(const Sprite* sprite, const base::Rect& rect, float startDegrees, float sweepDegrees,
                    const Paint& paint = {});
    // Three indices a triangle. Much dearer than sprites without a GPU: keep the covered area small.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Sprite* sprite = nullptr,
                       bool additive = false);

private:
    // Draws some of the sprite's pixels into `rect`, as far as they lie within `shown`.
    void DrawPart(const Sprite& sprite, const PixelRect& part, const base::Rect& rect, const base::Rect& shown,
                  Paint paint, bool abuts);

    Surface& m_surface;
    Affine m_worldToDevice;
    Affine m_toDevice;
    float m_alpha;
};

} // namespace engine
