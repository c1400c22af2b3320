// Every running graphic in the order it is drawn, with what its ancestors do to it. Drawing and hit tests share it, so
// what is in front for the eye is in front for the pointer. It is a snapshot: use it before the scene changes.
#pragma once

#include "base/Math.h"
#include "engine/scene/Affine.h"

#include <vector>

namespace engine {

class Graphic;
class Surface;

class DrawList {
public:
    struct Item {
        Graphic* graphic = nullptr;
        // In screen points.
        base::Rect clip;
        float alpha = 1;
        bool onScreenCanvas = false;
        bool takesHits = false;
    };

    static DrawList Gather();

    // Back to front.
    const std::vector<Item>& Items() const { return m_items; }
    // Front to back.
    std::vector<Graphic*> HitsAt(base::Vec2 screenPoint) const;
    // Clears the surface's viewport and paints the whole screen into it.
    void Draw(Surface& surface) const;

private:
    class Gatherer;

    // From the item's world to screen points.
    const Affine& ViewOf(const Item& item) const { return item.onScreenCanvas ? m_uiView : m_worldView; }

    std::vector<Item> m_items;
    Affine m_uiView;
    Affine m_worldView;
};

} // namespace engine
