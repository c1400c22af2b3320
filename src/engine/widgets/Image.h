// A sprite, or a plain rectangle of colour, drawn over its node's rectangle. A sprite with a border is nine-sliced.
#pragma once

#include "base/Enum.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Flow.h"

namespace engine {

// Which part `fillAmount` shows: from the left, from the bottom, or clockwise from the top.
VORLEK_ENUM(FillMethod, Horizontal, Vertical, Radial);

class Image : public Graphic, public IContentSize {
    VORLEK_COMPONENT(Image, Graphic);

public:
    Image() { raycastTarget = true; }

    SpritePtr sprite;
    // Keeps the sprite's proportions, centred in the rectangle. An image that does so is blank without a sprite.
    bool preserveAspect = false;
    bool tiled = false;
    bool grey = false;
    bool additive = false;
    float borderScale = 1;

    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // From the right, from the top, or anticlockwise.
    bool fillReversed = false;

    // Set by the control that the image belongs to, on top of `color` and `grey`.
    base::Color stateTint;
    bool stateGrey = false;

    // Gives the node the sprite's size.
    void SetNativeSize();

    float ContentSize(int axis) override;
    void Draw(Painter& painter) override;
    std::string ShownSprite() const override;

private:
    static void Describe(TypeBuilder<Image> type);
    base::Rect DrawnRect() const;
};

} // namespace engine
