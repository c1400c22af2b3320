// The base of every component that draws or takes pointer hits.
//
// On a canvas, graphics are drawn in the order of the hierarchy. Outside one, and inside a SortingGroup, they are drawn
// by sorting order, then from far to near (larger z first), then in the order of the hierarchy.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Painter;

class Graphic : public Component {
public:
    base::Color color{1, 1, 1, 1};
    // Whether the node's rectangle takes pointer hits, however transparent. Only counts on a canvas.
    bool raycastTarget = false;
    int sortingOrder = 0;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // A plain Graphic draws nothing, which makes an invisible hit area. Drawing must not change the scene.
    virtual void Draw(Painter&) {}

    // What it shows, for tools that read the screen.
    virtual std::string ShownText() const { return {}; }
    virtual std::string ShownSprite() const { return {}; }

    Graphic() : Component(DrawRole::Graphic) {}
};

} // namespace engine
