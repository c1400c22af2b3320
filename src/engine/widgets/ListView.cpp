/*
 * Lays out items of differing lengths and shows those in view. ItemLengths keeps two Fenwick
 * trees, one of measured lengths and one counting the items not yet measured, so that a start, or
 * the item at an offset, is found in logarithmic time with a guess for the unseen. Fill finds the
 * first item in view, shows and measures items until the view is full, and places them once their
 * lengths are known.
 */
#include "engine/widgets/ListView.h"

#include "engine/layout/Registry.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// For an item without a node or a size, until one has been seen.
constexpr float kFallbackLength = 100;

} // namespace

void ItemLengths::Resize(int count) {
    count = std::max(count, 0);
    const int before = Count();
    // A length of -1 marks an item not yet measured.
    m_lengths.resize(static_cast<std::size_t>(count), -1);
    m_measured.resize(static_cast<std::size_t>(count) + 1);
    m_unmeasured.resize(static_cast<std::size_t>(count) + 1);
    // A node's sum is its own item and the nodes it covers, which all come before it and are complete by then.
    for (int node = before + 1; node <= count; ++node) {
        double measured = 0;
        int unmeasured = 1;
        // Node 8 adds up nodes 7, 6 and 4, which cover 1, 2 and 4 items, and its own item makes 8.
        // Nodes that were there before cover only earlier items, so growing leaves them as they
        // are.
        for (int covered = node - 1; covered > node - (node & -node); covered -= covered & -covered) {
            measured += m_measured[covered];
            unmeasured += m_unmeasured[covered];
        }
        m_measured[node] = measured;
        m_unmeasured[node] = unmeasured;
    }
}

void ItemLengths::Set(int index, float length) {
    const float before = At(index);
    m_lengths[static_cast<std::size_t>(index)] = length;
    // An unmeasured item adds nothing to the sum, so its first length counts whole and it leaves
    // the other tree's count. A later change from 100 to 120 adds just 20.
    const double change = length - std::max(before, 0.0f);
    const int counted = before < 0 ? -1 : 0;
    for (int node = index + 1; node <= Count(); node += node & -node) {
        m_measured[node] += change;
        m_unmeasured[node] += counted;
    }
}

double ItemLengths::NodeSpan(int node, double guess, double gap) const {
    return m_measured[node] + m_unmeasured[node] * guess + (node & -node) * gap;
}

double ItemLengths::Span(int count, double guess, double gap) const {
    double span = 0;
    // Clearing the lowest bit walks back over the items: a count of 6 adds node 6, for items 5 and
    // 6, then node 4, for the first four.
    for (int node = std::min(count, Count()); node > 0; node -= node & -node)
        span += NodeSpan(node, guess, gap);
    return span;
}

int ItemLengths::CountWithin(double reach, double guess, double gap) const {
    int count = 0;
    double span = 0;
    // Tries the largest power of two first and keeps each step that fits. Ten unseen items guessed
    // at 100, with no gap and a reach of 250, refuse 8 and 4, take 2, then refuse 1 more: the
    // answer is 2.
    for (int step = std::bit_floor(static_cast<unsigned>(Count())); step > 0; step /= 2) {
        if (count + step > Count()) continue;
        if (const double further = span + NodeSpan(count + step, guess, gap); further <= reach) {
            count += step;
            span = further;
        }
    }
    return count;
}

void ListView::Describe(TypeBuilder<ListView> type) {
    type.Property("gap", &ListView::spacing);
}

void ListView::Init(int count, Provider provider) {
    m_provider = std::move(provider);
    SetItemCount(count);
}

void ListView::OnCountChanged() {
    m_lengths.Resize(ItemCount());
}

float ListView::Guess() const {
    return m_guess > 0 ? m_guess : kFallbackLength;
}

float ListView::LengthOf(int index) const {
    if (index < ItemCount() && m_lengths.At(index) >= 0) return m_lengths.At(index);
    return Guess();
}

float ListView::StartOf(int index) const {
    return static_cast<float>(padding.Leading()[Axis()] + m_lengths.Span(index, Guess(), spacing));
}

float ListView::Measure(int index, const Node* item) {
    const float length = item ? item->Size()[Axis()] : 0;
    if (length <= 0 || index >= ItemCount()) return 0;
    const float assumed = LengthOf(index);
    if (m_lengths.At(index) != length) m_lengths.Set(index, length);
    // The first length seen stays the guess, so later measurements do not move the starts of
    // unseen items through it.
    if (m_guess <= 0) m_guess = length;
    return length - assumed;
}

void ListView::Fill() {
    const int axis = Axis();
    ScrollView& scroller = Scroller();
    const float viewLength = base::Deref(scroller.Viewport()).Size()[axis];
    float viewStart = scroller.Offset()[axis];

    // The first item that ends inside the view.
    int first = m_lengths.CountWithin(viewStart - padding.Leading()[axis] + spacing, Guess(), spacing);
    float start = StartOf(first);
    int end = first;
    // A trial run on the lengths known so far, to hide what is out of view before new items are
    // shown.
    for (float next = start; end < ItemCount() && next < viewStart + viewLength; ++end)
        next += LengthOf(end) + spacing;
    HideOutside(first, end - 1);
    int firstKept = first;
    while (firstKept < end && !ShownItem(firstKept))
        ++firstKept;
    // If no item in the range was already shown, nothing needs holding in place, and no shift is
    // made.
    if (firstKept == end) firstKept = first;

    for (end = first; end < ItemCount() && start < viewStart + viewLength; ++end) {
        // An item that comes in from before the view must not push aside what the player is looking at.
        if (const float growth = Measure(end, Show(end)); end < firstKept) {
            scroller.Shift(axis == 0 ? base::Vec2(growth, 0) : base::Vec2(0, growth));
            // The local copy follows the shifted offset, or the loop would stop short of the
            // view's end.
            viewStart += growth;
        }
        start += LengthOf(end) + spacing;
    }
    // Measuring may have made items longer than the trial run assumed, so fewer may be needed now.
    HideOutside(first, end - 1);
    // The difference of the starts has a gap after the last item, which is taken off.
    SetContentLength(ItemCount() > 0 ? StartOf(ItemCount()) - StartOf(0) - spacing + padding.Total()[axis] : 0);

    // Asked for again, since a first measurement replaces the fallback guess and so moves the
    // starts reckoned from it.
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
    // With 300 of room, an item 200 wide and a leading margin of 10, the corner is at 10 + 50 =
    // 60.
    corner[across] = padding.Leading()[across] + (room - size[across]) / 2;
    PlaceItem(item, corner, size);
}

} // namespace engine
