/*
 * Collects layout attributes through Read, one call for each, and turns them into anchors, pivot,
 * size and position in Apply. Each axis holds its own sizing, so width and height can follow
 * different rules. Attributes that touch the same values override each other in the order they are
 * read. A size that is still open is settled in Apply, because that depends on the node's
 * components and on its parent.
 */
#include "engine/layout/Placement.h"

#include "engine/layout/FieldType.h"
#include "engine/layout/LayoutElement.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace engine {

// '120' is a fixed size, '2*' a share of 2, and a bare '*' a share of 1, the amount set at the
// start. Clearing the margins lets a size that follows 'fill' end the stretching.
void Placement::Axis::ReadSize(std::string_view word) {
    amount = 1;
    sizing = word == "fit" ? Sizing::Fit : word.ends_with('*') ? Sizing::Share : Sizing::Fixed;
    if (sizing == Sizing::Share) word.remove_suffix(1);
    if (sizing == Sizing::Fixed || (sizing == Sizing::Share && !word.empty())) ReadValue(word, amount);
    lowMargin = highMargin = 0;
}

void Placement::Axis::Pin(float to, float by) {
    anchor = to;
    offset = by;
    // A position given after 'fill' ends the stretching too, but a size that was stated stays.
    if (sizing == Sizing::Margins) sizing = Sizing::Unsaid;
}

void Placement::Axis::Fill(const std::string& low, const std::string& high) {
    const bool hasLow = low != "*";
    const bool hasHigh = high != "*";
    lowMargin = highMargin = 0;
    if (hasLow) ReadValue(low, lowMargin);
    if (hasHigh) ReadValue(high, highMargin);
    // With '*' for low and 12 for high, the axis is pinned to the high edge at 0 - 12 = -12. Two
    // margins or none pin it to the middle.
    if (hasLow == hasHigh)
        Pin(0.5f, 0);
    else
        Pin(hasLow ? 0.0f : 1.0f, lowMargin - highMargin);
    // Has to follow Pin, which would turn Margins back into Unsaid.
    if (hasLow && hasHigh) sizing = Sizing::Margins;
}

void Placement::ReadAt(std::string_view value) {
    m_free = value != "flow";
    if (!m_free) value = {};
    const std::string_view word = value.substr(0, value.find(' '));
    const std::optional<Alignment> alignment = ParseAlignment(word);
    // The alignment may be left out: '10 20' is an offset from the center. A lone alignment gives
    // no numbers, and the resize makes them zero.
    std::vector<float> offset = ReadNumbers(value.substr(alignment ? word.size() : 0), {0, 2});
    offset.resize(2);
    for (const int axis : {0, 1})
        m_axes[axis].Pin(PointOf(alignment.value_or(Alignment::Center))[axis], offset[axis]);
}

void Placement::ReadFill(std::string_view value) {
    const std::vector<std::string> sides = SplitWords(value);
    const std::size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) throw std::invalid_argument("it takes one, two or four margins");
    m_free = true;
    // Four margins are low x, high y, high x, low y. The remainders let shorter lists repeat: with
    // two, the first serves both x sides (0 and 2 % 2 = 0) and the second both y sides.
    m_axes[0].Fill(sides[0], sides[2 % count]);
    m_axes[1].Fill(sides[3 % count], sides[1 % count]);
}

bool Placement::Read(std::string_view name, std::string_view value) {
    if (name == "size") {
        const std::vector<std::string> words = SplitWords(value);
        if (words.empty() || words.size() > 2) throw std::invalid_argument("it takes one or two sizes");
        m_axes[0].ReadSize(words.front());
        m_axes[1].ReadSize(words.back());
    } else if (name == "w" || name == "h") {
        m_axes[name == "h"].ReadSize(value);
    } else if (name == "at") {
        ReadAt(value);
    } else if (name == "fill") {
        ReadFill(value);
    } else if (name == "pivot") {
        ReadValue(value, m_pivot.emplace());
    } else if (name == "anchors") {
        const std::vector<float> corners = ReadNumbers(value, {4});
        m_anchors = {corners[0], corners[1], corners[2], corners[3]};
        m_free = true;
    } else if (name == "pos") {
        ReadValue(value, m_position.emplace());
        m_free = true;
    } else if (name == "scale") {
        const std::vector<float> factors = ReadNumbers(value, {1, 2});
        // '2' scales all three axes by 2, while '2 3' gives 2, 3 and 1.
        m_scale = {factors.front(), factors.back(), factors.size() == 1 ? factors.front() : 1};
    } else if (name == "rot") {
        ReadValue(value, m_rotation);
    } else if (name == "minW" || name == "minH") {
        ReadValue(value, m_minSize[name == "minH"]);
    } else if (name == "maxW" || name == "maxH") {
        ReadValue(value, m_maxSize[name == "maxH"]);
    } else {
        return false;
    }
    return true;
}

// Gives a size that the layout left unsaid the most likely meaning.
Placement::Axis Placement::Decided(int axis, const Node& node, bool flows) const {
    Axis result = m_axes[axis];
    if (result.sizing != Sizing::Unsaid) return result;

    const auto decide = [&result](Sizing sizing, float amount) {
        result.sizing = sizing;
        result.amount = amount;
        result.lowMargin = result.highMargin = 0;
        return result;
    };
    const auto* grid = node.GetComponent<GridLayout>();
    const auto* image = node.GetComponent<Image>();
    // The first rule that fits decides, so their order matters: anchors that span the axis come
    // before anything the components suggest.
    if (m_anchors && (*m_anchors)[axis] != (*m_anchors)[axis + 2]) return decide(Sizing::Margins, 0);
    if (grid && grid->columns == 0 && axis == 0) return decide(Sizing::Share, 1);
    if (node.GetComponent<LayoutGroup>() || node.GetComponent<Label>()) return decide(Sizing::Fit, 0);
    if (image && image->sprite) return decide(Sizing::Fixed, image->sprite->Size()[axis]);
    if (flows || m_axes[1 - axis].sizing == Sizing::Margins) return decide(Sizing::Fit, 0);
    return decide(m_free ? Sizing::Fixed : Sizing::Margins, 0);
}

void Placement::Apply(Node& node, bool parentFlows) const {
    base::Vec2 anchorMin, anchorMax, pivot, sizeDelta, position, flex;
    bool fits[2] = {};
    for (const int axis : {0, 1}) {
        const Axis along = Decided(axis, node, parentFlows && !m_free);
        const bool stretches = along.sizing == Sizing::Share || along.sizing == Sizing::Margins;
        anchorMin[axis] = m_anchors ? (*m_anchors)[axis] : stretches ? 0 : along.anchor;
        anchorMax[axis] = m_anchors ? (*m_anchors)[axis + 2] : stretches ? 1 : along.anchor;
        // By default the pivot equals the anchor, so a node pinned to a corner puts its own corner
        // there.
        pivot[axis] = m_pivot ? (*m_pivot)[axis] : along.anchor;
        fits[axis] = along.sizing == Sizing::Fit;
        flex[axis] = along.sizing == Sizing::Share ? along.amount : 0;
        if (stretches) {
            // Margins of 10 and 30 with a pivot of 0.5 give a size of -40 and a position of 10 -
            // 20 = -10. In a parent 200 wide, the node then runs from 10 to 170.
            sizeDelta[axis] = -along.lowMargin - along.highMargin;
            position[axis] = along.offset + along.lowMargin + sizeDelta[axis] * pivot[axis];
        } else {
            sizeDelta[axis] = fits[axis] ? 0 : along.amount;
            position[axis] = along.offset;
        }
    }
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(pivot);
    node.SetSizeDelta(sizeDelta);
    node.SetAnchoredPosition(position);
    if (m_position) node.SetLocalPosition(*m_position);
    node.SetLocalScale(m_scale);
    node.SetLocalRotation(m_rotation);

    // A LayoutItem is needed for fitting, for a share, or to keep a free node out of its parent's
    // flow.
    if (!fits[0] && !fits[1] && flex == base::Vec2(0) && !(m_free && parentFlows)) return;
    LayoutItem& item = *node.GetOrAddComponent<LayoutItem>();
    // The node's fields are already set, so a flag given there must survive.
    item.ignoreLayout |= m_free;
    item.fitWidth = fits[0];
    item.fitHeight = fits[1];
    item.flex = flex;
    item.minSize = m_minSize;
    item.maxSize = m_maxSize;
}

} // namespace engine
