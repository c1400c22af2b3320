// Draws a sprite at its node, one world unit to 100 of the sprite's, placed by the sprite's pivot. On a canvas, scale
// the node (or a parent) by 100 to see it at its native size.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Graphic {
public:
    SpritePtr sprite;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // In world units; zero means the sprite's own.
    base::Vec2 size{0, 0};

    // From 0 to 1: how much is cut off from the right, how white it is, and how far it has burnt away.
    float clipRight = 0;
    float flash = 0;
    float burn = 0;
    bool grey = false;
    bool additive = false;

    // What it covers in its node's space.
    base::Rect LocalBounds() const;

    void Draw(Painter& painter) override;
    std::string ShownSprite() const override;

protected:
    void DrawAt(Painter& painter, base::Vec2 offset) const;
};

// One sprite at many places, for swarms that would be wasteful as nodes.
class MultiSpriteRenderer : public SpriteRenderer {
public:
    // In the node's space.
    std::vector<base::Vec3> positions;

    void Draw(Painter& painter) override;
};

} // namespace engine
