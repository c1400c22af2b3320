// Flows: rows, columns and grids that place their node's active children, and nodes that fit their content.
//
// Every enabled flow is arranged once a frame, before drawing, so nothing has to be marked as changed. Widths settle
// before heights, because a wrapped text's height depends on its width.
#pragma once

#include "engine/layout/Reflect.h"
#include "engine/widgets/Alignment.h"

#include <vector>

namespace engine {

// A component that knows how large it would like its node to be. Axis 0 is the width and 1 the height.
class IContentSize {
public:
    virtual float ContentSize(int axis) = 0;
    // Whether it copes with less width, by wrapping or shrinking.
    virtual bool CanNarrow() const { return false; }

protected:
    ~IContentSize() = default;
};

// What takes part in the layout pass: it is measured after its descendants, and arranged before them.
class FlowComponent : public Component {
protected:
    friend class FlowPass;

    virtual bool PlacesChildren() const { return false; }
    virtual void Measure(int) {}
    virtual void Arrange(int axis) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// How one node is sized, and how its parent's flow treats it. A node without one keeps its size.
class LayoutItem : public FlowComponent {
    VORLEK_COMPONENT(LayoutItem, Component);

public:
    // Stays out of the parent's flow.
    bool ignoreLayout = false;
    // Takes the size of its flow, text or sprite or, with none of them, of its largest child.
    bool fitWidth = false;
    bool fitHeight = false;
    // Along the parent's flow, its share of the spare room; across it, anything above 0 stretches.
    base::Vec2 flex{0, 0};
    // Above 0, each stands in for the content's size, or limits it.
    base::Vec2 preferredSize{0, 0};
    base::Vec2 minSize{0, 0};
    base::Vec2 maxSize{0, 0};

    bool Fits(int axis) const { return (axis == 0 ? fitWidth : fitHeight) || preferredSize[axis] > 0; }
    // The size it asked for in the last pass.
    float Wanted(int axis) const { return m_wanted[axis]; }
    bool CanNarrow() const { return m_canNarrow; }

private:
    static void Describe(TypeBuilder<LayoutItem> type);
    void Measure(int axis) override;
    void Arrange(int axis) override;

    base::Vec2 m_wanted{0, 0};
    bool m_canNarrow = false;
};

class LayoutGroup : public FlowComponent, public IContentSize {
    VORLEK_COMPONENT(LayoutGroup, Component);

public:
    Margins padding;
    Alignment childAlignment = Alignment::Center;

protected:
    struct Child {
        Node* node;
        const LayoutItem* item; // May be null.

        float Flex(int axis) const { return item ? item->flex[axis] : 0; }
        // Before any share of the spare room.
        float Size(int axis) const;
        bool CanNarrow() const { return item && item->Fits(0) && item->CanNarrow(); }
    };

    bool PlacesChildren() const override { return true; }
    std::vector<Child> FlowingChildren() const;
    float InnerSize(int axis) const;
    // Where a run of that length starts, from the left or the top.
    float StartOf(int axis, float length) const;
    // `index` counts the flowing children.
    void Place(std::size_t index, Node& child, int axis, float start, float size);

    void OnEnable() override;
    void OnChildrenChanged() override { ForgetPlaces(); }

private:
    friend void RebuildLayout(Node* root);

    static void Describe(TypeBuilder<LayoutGroup> type);
    void ForgetPlaces() { m_places.clear(); }

    // Where each child was last put. It is only put there again when that changes, so a tween may move it meanwhile.
    std::vector<base::Vec2> m_places;
};

// A row or a column.
class LineLayout : public LayoutGroup {
    VORLEK_COMPONENT(LineLayout, LayoutGroup);

public:
    explicit LineLayout(bool isVertical = false) : vertical(isVertical) {}

    bool vertical;
    float spacing = 0;

    float ContentSize(int axis) override;
    bool CanNarrow() const override;

private:
    static void Describe(TypeBuilder<LineLayout> type);
    void Arrange(int axis) override;
    bool IsAlong(int axis) const { return axis == (vertical ? 1 : 0); }
};

// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
    VORLEK_COMPONENT(GridLayout, LayoutGroup);

public:
    base::Vec2 cellSize{100, 100};
    base::Vec2 spacing{0, 0};
    // 0: as many as fit the width. No more than kMostColumns are laid out.
    int columns = 0;

    float ContentSize(int axis) override;

private:
    static void Describe(TypeBuilder<GridLayout> type);
    void Arrange(int axis) override;
    int ColumnCount(int childCount) const;
    float Extent(int axis, int childCount) const;
};

// The most columns that a grid lays out, and so the most that a layout may fix: eight times the content's most, 8.
inline constexpr int kMostColumns = 64;

// At least one.
int ColumnsThatFit(float width, float cellWidth, float spacing);

// Arranges the active flows on and below the node now, for code that needs positions within this frame.
void RebuildLayout(Node* root);
// The same for the whole scene.
void RebuildAllLayouts();

} // namespace engine
