// The components that decide how the graphics below them are drawn: in which space and order, how faint, and where
// they are cut off. Each acts on its own node's graphics and on every descendant's.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

enum class RenderMode { Screen, World };

// The outermost canvas sets the space. A screen canvas sizes and scales its node to cover the screen and is drawn over
// the whole world; a world canvas stays where its node is and sorts among the sprites. A canvas inside another only
// matters with `overrideSorting`: it is then drawn by its own order, and escapes the masks above it.
class Canvas : public Component {
public:
    explicit Canvas(RenderMode mode = RenderMode::Screen) : Component(DrawRole::Canvas), renderMode(mode) {}

    // Set before the canvas is enabled.
    RenderMode renderMode;
    bool overrideSorting = false;
    int sortingOrder = 0;

    // The outermost canvas on or above the node; null if there is none.
    static Canvas* RootOf(const Node* node);

protected:
    void OnEnable() override;
};

class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(DrawRole::CanvasGroup) {}

    float alpha = 1;
    // False lets pointers through to what lies behind.
    bool blocksRaycasts = true;
    // False switches off the controls below, which still take the hit.
    bool interactable = true;

    // Whether every group on or above the node is interactable.
    static bool AllowsInteraction(const Node* node);
};

// Cuts drawing and hits to the upright bounds of its node's rectangle.
class RectMask : public Component {
public:
    RectMask() : Component(DrawRole::RectMask) {}
};

// Sorts the graphics below among themselves, and the lot as one against everything else.
class SortingGroup : public Component {
public:
    SortingGroup() : Component(DrawRole::SortingGroup) {}

    // The game has one sorting layer; the name is only kept.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

} // namespace engine
