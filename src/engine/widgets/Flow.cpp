/*
 * Measures nodes and places the children of rows, columns and grids, one axis at a time.
 * LayoutItem::Measure stores a wanted size, which the parent's flow reads through Child::Size when
 * it arranges, or which the item applies itself if no flow places it. Descendants must be measured
 * first, since a flow's content size is summed from what its children want. Both kinds of flow
 * hand their results to LayoutGroup::Place, which writes to the node only what has changed.
 */
#include "engine/widgets/Flow.h"

#include "engine/layout/Registry.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Accepts a null node, such as the parent of a root, and treats a disabled component as absent.
template <class T>
T* EnabledOn(const Node* node) {
    T* component = node ? node->GetComponent<T>() : nullptr;
    return component && component->Enabled() ? component : nullptr;
}

float LargestChild(const Node& node, int axis) {
    float largest = 0;
    for (const Node* child : node.Children()) {
        // A child whose anchors differ stretches with this node, so counting it would make the
        // node's size depend on itself.
        if (!child->ActiveSelf() || child->AnchorMin()[axis] != child->AnchorMax()[axis]) continue;
        const auto* item = EnabledOn<LayoutItem>(child);
        // The wanted size is taken where there is one, because the child's node has not been given
        // it yet.
        largest = std::max(largest, item && item->Fits(axis) ? item->Wanted(axis) : child->Size()[axis]);
    }
    return largest;
}

} // namespace

// --- LayoutItem

void LayoutItem::Describe(TypeBuilder<LayoutItem> type) {
    type.Property("ignoreLayout", &LayoutItem::ignoreLayout)
        .Property("fitWidth", &LayoutItem::fitWidth)
        .Property("fitHeight", &LayoutItem::fitHeight)
        .Property("flex", &LayoutItem::flex)
        .Property("preferredSize", &LayoutItem::preferredSize)
        .Property("minSize", &LayoutItem::minSize)
        .Property("maxSize", &LayoutItem::maxSize);
}

void LayoutItem::Measure(int axis) {
    if (!Fits(axis)) return;
    // The flow is asked first, so it decides the size even when the node has other content.
    IContentSize* content = GetComponent<LayoutGroup>();
    if (!content) content = GetComponent<IContentSize>();
    if (axis == 0) m_canNarrow = content && content->CanNarrow();

    float size = preferredSize[axis];
    if (size <= 0) size = content ? content->ContentSize(axis) : LargestChild(*GetNode(), axis);
    if (maxSize[axis] > 0) size = std::min(size, maxSize[axis]);
    // The minimum is applied last and wins: content 300 with maximum 200 and minimum 250 gives
    // 250.
    m_wanted[axis] = std::max(size, minSize[axis]);
}

void LayoutItem::Arrange(int axis) {
    Node& node = *GetNode();
    base::Vec2 size = node.Size();
    if (!Fits(axis) || size[axis] == m_wanted[axis]) return;
    // The parent's flow sets this size in Place; writing it here too would make the two compete.
    if (!ignoreLayout && EnabledOn<LayoutGroup>(node.Parent())) return;
    size[axis] = m_wanted[axis];
    node.SetSize(size);
}

// --- LayoutGroup

void LayoutGroup::Describe(TypeBuilder<LayoutGroup> type) {
    type.Property("pad", &LayoutGroup::padding).Property("align", &LayoutGroup::childAlignment);
}

float LayoutGroup::Child::Size(int axis) const {
    if (item && item->Fits(axis)) return item->Wanted(axis);
    // A flexible child counts from its minimum, not its current size, which already holds the room
    // it was given last time. Flex above 0 implies that item is not null.
    return Flex(axis) > 0 ? item->minSize[axis] : node->Size()[axis];
}

std::vector<LayoutGroup::Child> LayoutGroup::FlowingChildren() const {
    std::vector<Child> children;
    for (int index = 0; index < GetNode()->ChildCount(); ++index) {
        Node* child = GetNode()->Child(index);
        if (!child->ActiveSelf()) continue;
        const auto* item = EnabledOn<LayoutItem>(child);
        if (!item || !item->ignoreLayout) children.push_back({child, item});
    }
    return children;
}

float LayoutGroup::InnerSize(int axis) const {
    return GetNode()->Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::StartOf(int axis, float length) const {
    const float point = PointOf(childAlignment)[axis];
    // Flows measure from the top but PointOf from the bottom, hence 1 - point for heights. With
    // 200 inside and a length of 80, centring starts 60 after the padding. A run longer than the
    // room gives a negative offset and overhangs.
    return padding.Leading()[axis] + (InnerSize(axis) - length) * (axis == 0 ? point : 1 - point);
}

void LayoutGroup::OnEnable() {
    FlowComponent::OnEnable();
    // Children may have been moved while the flow was disabled, so each is to be positioned again.
    ForgetPlaces();
}

void LayoutGroup::Place(std::size_t index, Node& child, int axis, float start, float size) {
    const auto with = [axis](base::Vec2 vector, float value) {
        vector[axis] = value;
        return vector;
    };
    // Children hang from the top left corner, which is (0, 1).
    const auto corner = static_cast<float>(axis);
    // From the child's near edge to its pivot, with y pointing up. Start 10, size 40 and a central
    // pivot give 30 across, or -30 down.
    const float position = axis == 0 ? start + size * child.Pivot().x : -start - size * (1 - child.Pivot().y);
    if (child.AnchorMin()[axis] != corner || child.AnchorMax()[axis] != corner)
        child.SetAnchors(with(child.AnchorMin(), corner), with(child.AnchorMax(), corner));
    if (child.SizeDelta()[axis] != size) child.SetSizeDelta(with(child.SizeDelta(), size));
    // Infinity stands for not placed yet: it differs from any finite position, so the first
    // placement on each axis goes through.
    if (index >= m_places.size()) m_places.resize(index + 1, base::Vec2(std::numeric_limits<float>::infinity()));
    // Compared with the position last given, not with the node's own, so a tween's offset is not
    // taken for a change.
    if (std::exchange(m_places[index][axis], position) != position)
        child.SetAnchoredPosition(with(child.AnchoredPosition(), position));
}

// --- LineLayout

void LineLayout::Describe(TypeBuilder<LineLayout> type) {
    type.Property("gap", &LineLayout::spacing)
        .Property("vertical", &LineLayout::vertical)
        .Setter<std::string>("flow", [](LineLayout& line, const std::string& word) {
            if (word != "row" && word != "column") throw std::invalid_argument("it is row, column or grid");
            line.vertical = word == "column";
        });
}

float LineLayout::ContentSize(int axis) {
    const std::vector<Child> children = FlowingChildren();
    // Starting at minus one gap leaves gaps only between children: 50 and 30 with gap 10 make 90.
    // Across the line the largest child counts.
    float size = IsAlong(axis) && !children.empty() ? -spacing : 0;
    for (const Child& child : children)
        size = IsAlong(axis) ? size + spacing + child.Size(axis) : std::max(size, child.Size(axis));
    return size + padding.Total()[axis];
}

bool LineLayout::CanNarrow() const {
    return std::ranges::any_of(FlowingChildren(), &Child::CanNarrow);
}

void LineLayout::Arrange(int axis) {
    const std::vector<Child> children = FlowingChildren();
    const float inner = std::max(InnerSize(axis), 0.0f);
    if (!IsAlong(axis)) {
        for (const Child& child : children) {
            // Across a column, a child that can narrow is held to the inner width; others may
            // overhang.
            const bool isTooWide = axis == 0 && child.CanNarrow() && child.Size(axis) > inner;
            const float size = child.Flex(axis) > 0 || isTooWide ? inner : child.Size(axis);
            Place(&child - children.data(), *child.node, axis, StartOf(axis, size), size);
        }
        return;
    }

    // Spare room goes to the flexible children; a lack of it is borne by those that can narrow.
    float length = -spacing;
    for (const Child& child : children)
        length += spacing + child.Size(axis);
    // When room is short the weight is the child's own width, so all that can narrow lose the same
    // proportion. Heights are never squeezed.
    const auto weightOf = [&](const Child& child) {
        return length <= inner ? child.Flex(axis) : axis == 0 && child.CanNarrow() ? child.Size(axis) : 0;
    };
    float weights = 0;
    for (const Child& child : children)
        weights += weightOf(child);
    // With 300 inside, sizes 100 and 50 and gap 10, 140 is spare; flex 1 and 3 make that 35 per
    // weight, so 135 and 155. When short, -1 is the floor, which keeps sizes from going below 0.
    // Without weights nothing is shared, and the division by 0 is avoided.
    const float perWeight = weights <= 0      ? 0
                            : length <= inner ? (inner - length) / weights
                                              : std::max((inner - length) / weights, -1.0f);

    // If the children took up the spare room, the run fills the inner size and alignment has no
    // effect.
    float start = StartOf(axis, length + perWeight * weights);
    for (const Child& child : children) {
        const float size = child.Size(axis) + perWeight * weightOf(child);
        Place(&child - children.data(), *child.node, axis, start, size);
        start += size + spacing;
    }
}

// --- GridLayout

void GridLayout::Describe(TypeBuilder<GridLayout> type) {
    type.Property("cell", &GridLayout::cellSize)
        .Property("gap", &GridLayout::spacing)
        .AtMost("columns", &GridLayout::columns, kMostColumns)
        .Setter<std::string>("flow", [](GridLayout&, const std::string&) {});
}

// The result is at least 1 even without children, which Extent and Arrange need because they
// divide by it.
int GridLayout::ColumnCount(int childCount) const {
    // A lone row gathers where the alignment says, unless the columns are fixed.
    return columns > 0 ? std::min(columns, kMostColumns)
                       : std::clamp(childCount, 1, ColumnsThatFit(InnerSize(0), cellSize.x, spacing.x));
}

float GridLayout::Extent(int axis, int childCount) const {
    const int across = ColumnCount(childCount);
    // Rows are rounded up: 7 children in 3 columns need 3 rows, which with cells of 100 and gap 10
    // are 320 high.
    const auto cells = static_cast<float>(axis == 0 ? across : (childCount + across - 1) / across);
    return std::max(cells * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.0f);
}

// Without fixed columns the count comes from the node's present width, so a height is right only
// once the width has settled.
float GridLayout::ContentSize(int axis) {
    return Extent(axis, static_cast<int>(FlowingChildren().size())) + padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
    const std::vector<Child> children = FlowingChildren();
    const int count = static_cast<int>(children.size());
    const int across = ColumnCount(count);
    const float start = StartOf(axis, Extent(axis, count));
    for (int index = 0; index < count; ++index) {
        // In 3 columns, index 7 lands in column 1 of row 2. An unfinished last row begins at the
        // same left edge as the others.
        const auto cell = static_cast<float>(axis == 0 ? index % across : index / across);
        Place(index, *children[index].node, axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

int ColumnsThatFit(float width, float cellWidth, float spacing) {
    constexpr float kSlack = 0.01f;
    // One gap is added to the width because the last cell has none after it: 320 holds three cells
    // of 100 with gap 10, as 330 / 110. The slack keeps an exact fit from being lost to rounding,
    // and the divisor's floor of 1 rules out division by 0.
    return std::max(base::FloorToInt((width + spacing + kSlack) / std::max(cellWidth + spacing, 1.0f)), 1);
}

} // namespace engine
