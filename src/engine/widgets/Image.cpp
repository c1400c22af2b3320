/*
 * Draws a sprite or a plain colour, whole or filled in part. Draw first settles the rectangle,
 * then handles a part radial fill, and otherwise turns the fill into a visible share of the
 * rectangle. That share serves the flat, tiled, plain and sliced ways of drawing in turn.
 */
#include "engine/widgets/Image.h"

#include "engine/layout/Registry.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace engine {

void Image::Describe(TypeBuilder<Image> type) {
    type.Property("sprite", &Image::sprite)
        .Property("preserveAspect", &Image::preserveAspect)
        .Property("tiled", &Image::tiled)
        .Property("grey", &Image::grey)
        .Property("additive", &Image::additive)
        .Property("borderScale", &Image::borderScale)
        .Property("fillAmount", &Image::fillAmount)
        .Property("fillMethod", &Image::fillMethod)
        .Property("fillReversed", &Image::fillReversed);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    // With its anchors together, the node's size no longer depends on its parent's.
    GetNode()->SetAnchors(GetNode()->AnchorMin(), GetNode()->AnchorMin());
    GetNode()->SetSizeDelta(sprite->Size());
}

float Image::ContentSize(int axis) {
    return sprite ? sprite->Size()[axis] : 0;
}

std::string Image::ShownSprite() const {
    return sprite ? sprite->Name() : std::string();
}

base::Rect Image::DrawnRect() const {
    const base::Rect rect = GetNode()->LocalRect();
    // Draw returns early when the aspect is to be kept and there is no sprite, so the sprite can
    // be read here.
    if (!preserveAspect || sprite->HasBorder()) return rect;
    const base::Vec2 scales = rect.Size() / sprite->Size();
    // The smaller scale fits both ways: a 50 by 50 sprite in a 200 by 100 rectangle has scales 4
    // and 2, and is drawn 100 by 100.
    const base::Vec2 half = sprite->Size() * std::min(scales.x, scales.y) / 2.0f;
    return base::Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

void Image::Draw(Painter& painter) {
    const float amount = base::Clamp01(fillAmount);
    if (amount <= 0 || color.a <= 0 || (preserveAspect && !sprite)) return;
    const base::Rect rect = DrawnRect();
    Paint paint{.color = color * stateTint, .grey = grey || stateGrey, .additive = additive};

    if (fillMethod == FillMethod::Radial && amount < 1)
        return painter.DrawRadial(sprite.get(), rect, 0, (fillReversed ? -360 : 360) * amount, paint);
    // An amount of 0.25, reversed, skips 0.75 and shows the last quarter.
    const float skipped = fillReversed ? 1 - amount : 0;
    paint.visible =
        fillMethod == FillMethod::Vertical ? base::Rect{0, skipped, 1, amount} : base::Rect{skipped, 0, amount, 1};

    const base::Rect filled = base::Rect::FromCorners(rect.Min() + rect.Size() * paint.visible.Min(),
                                                      rect.Min() + rect.Size() * paint.visible.Max());
    if (!sprite) return painter.FillRect(filled, paint.color);
    if (tiled) return painter.DrawTiled(*sprite, rect, sprite->Size() * borderScale, paint);
    if (!sprite->HasBorder()) return painter.DrawSprite(*sprite, rect, paint);

    // A sliced bar keeps its rounded end, once it is long enough to have two.
    const Border& border = sprite->GetBorder();
    const bool keepsEnds =
        fillMethod == FillMethod::Horizontal && filled.width >= (border.left + border.right) * borderScale;
    // The rectangle is already shortened to the filled part, so leaving the share in place would
    // apply the fill twice.
    if (keepsEnds) paint.visible = Paint().visible;
    painter.DrawSliced(*sprite, keepsEnds ? filled : rect, paint, borderScale);
}

} // namespace engine
