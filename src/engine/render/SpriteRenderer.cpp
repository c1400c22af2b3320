/*
 * Turns a sprite's size, pivot and flips into a rectangle in its node's space for the painter;
 * both renderers go through DrawAt, which shifts it by an offset.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

base::Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    // Only zero both ways means the sprite's own size; {3, 0} stays flat.
    const base::Vec2 extent = size == base::Vec2(0) ? sprite->WorldSize() : size;
    const base::Vec2 pivot = sprite->Pivot();
    // A flip mirrors about the pivot: 2 wide with pivot 0.25 starts at -0.5, flipped at -1.5.
    return {-extent.x * (flipX ? 1 - pivot.x : pivot.x), -extent.y * (flipY ? 1 - pivot.y : pivot.y), extent.x,
            extent.y};
}

void SpriteRenderer::Draw(Painter& painter) {
    DrawAt(painter, {0, 0});
}

void SpriteRenderer::DrawAt(Painter& painter, base::Vec2 offset) const {
    if (!sprite) return;
    base::Rect rect = LocalBounds();
    rect.x += offset.x;
    rect.y += offset.y;
    // A clipRight of 0.25 leaves a visible width of 0.75.
    const Paint paint{color, flash, burn, grey, additive, flipX, flipY, {0, 0, 1 - base::Clamp01(clipRight), 1}};
    switch (drawMode) {
    case SpriteDrawMode::Simple: return painter.DrawSprite(*sprite, rect, paint);
    case SpriteDrawMode::Sliced: return painter.DrawSliced(*sprite, rect, paint, 1 / Sprite::kPixelsPerUnit);
    case SpriteDrawMode::Tiled: return painter.DrawTiled(*sprite, rect, sprite->WorldSize(), paint);
    }
}

std::string SpriteRenderer::ShownSprite() const {
    return sprite ? sprite->Name() : std::string();
}

void MultiSpriteRenderer::Draw(Painter& painter) {
    // The offset takes x and y; z is dropped.
    for (const base::Vec3& position : positions)
        DrawAt(painter, position);
}

} // namespace engine
