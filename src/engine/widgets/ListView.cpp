#include "engine/widgets/ListView.h"

#include "engine/layout/Registry.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

// For an item without a node or a size, until one has been seen.
constexpr float kFallbackLength = 100;

} // namespace

void ListView::Describe(TypeBuilder<ListView> type) {
    type.Property("gap", &ListView::spacing);
}

void ListView::Init(int count, Provider provider) {
    m_provider = std::move(provider);
    SetItemCount(count);
}

void ListView::OnCountChanged() {
    m_lengths.resize(static_cast<std::size_t>(ItemCount()), -1);
}

float ListView::LengthOf(int index) const {
    if (index < ItemCount() && m_lengths[index] >= 0) return m_lengths[index];
    return m_guess > 0 ? m_guess : kFallbackLength;
}

float ListView::StartOf(int index) const {
    float start = padding.Leading()[Axis()];
    for (int before = 0; before < index; ++before)
        start += LengthOf(before) + spacing;
    return start;
}

float ListView::Measure(int index, const Node* item) {
    const float length = item ? item->Size()[Axis()] : 0;
    if (length <= 0 || index >= ItemCount()) return 0;
    const float assumed = LengthOf(index);
    m_lengths[index] = length;
    if (m_guess <= 0) m_guess = length;
    return length - assumed;
}

void ListView::Fill() {
    const int axis = Axis();
    ScrollView& scroller = Scroller();
    const float viewLength = base::Deref(scroller.Viewport()).Size()[axis];
    float viewStart = scroller.Offset()[axis];

    int first = 0;
    float start = StartOf(0);
    for (; first < ItemCount() && start + LengthOf(first) <= viewStart; ++first)
        start += LengthOf(first) + spacing;
    int end = first;
    for (float next = start; end < ItemCount() && next < viewStart + viewLength; ++end)
        next += LengthOf(end) + spacing;
    HideOutside(first, end - 1);
    int firstKept = first;
    while (firstKept < end && !ShownItem(firstKept))
        ++firstKept;
    if (firstKept == end) firstKept = first;

    for (end = first; end < ItemCount() && start < viewStart + viewLength; ++end) {
        // An item that comes in from before the view must not push aside what the player is looking at.
        if (const float growth = Measure(end, Show(end)); end < firstKept) {
            scroller.Shift(axis == 0 ? base::Vec2(growth, 0) : base::Vec2(0, growth));
            viewStart += growth;
        }
        start += LengthOf(end) + spacing;
    }
    HideOutside(first, end - 1);
    SetContentLength(ItemCount() > 0 ? StartOf(ItemCount()) - StartOf(0) - spacing + padding.Total()[axis] : 0);

    start = StartOf(first);
    for (int index = first; index < end; ++index) {
        if (Node* item = ShownItem(index)) Place(*item, start);
        start += LengthOf(index) + spacing;
    }
}

// Across the list, an item is centred, or stretched between the margins if its anchors say so.
void ListView::Place(Node& item, float start) const {
    const int axis = Axis();
    const int across = 1 - axis;
    const bool stretches = item.AnchorMin()[across] != item.AnchorMax()[across];
    const float room = item.Parent()->Size()[across] - padding.Total()[across];

    base::Vec2 size = item.Size();
    if (stretches) size[across] = room;
    base::Vec2 corner;
    corner[axis] = start;
    corner[across] = padding.Leading()[across] + (room - size[across]) / 2;
    PlaceItem(item, corner, size);
}

} // namespace engine
