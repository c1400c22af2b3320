#include "engine/widgets/VirtualView.h"

#include "engine/layout/Prefab.h"
#include "engine/layout/Registry.h"
#include "engine/widgets/Flow.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {

void VirtualView::Describe(TypeBuilder<VirtualView> type) {
    type.Property("templates", &VirtualView::templates).Property("pad", &VirtualView::padding);
}

Node* VirtualView::NewItem(int templateIndex) {
    if (templateIndex < 0 || templateIndex >= std::ssize(templates)) return nullptr;
    // An item that is drawn again keeps its node, and with it a press or an animation under way.
    Row* chosen = nullptr;
    for (Row& row : m_rows)
        if (row.node && !row.inUse && row.templateIndex == templateIndex && (!chosen || row.index == m_providing))
            chosen = &row;
    if (!chosen) {
        Node* node = Instantiate(templates[templateIndex], Scroller().Content());
        chosen = &m_rows.emplace_back(Row{node, templateIndex});
    }
    chosen->index = m_providing;
    chosen->inUse = true;
    Node* node = chosen->node;
    node->SetActive(true);
    return node;
}

Node* VirtualView::NewItem(std::string_view templateName) {
    const auto found = std::ranges::find(templates, templateName, &Prefab::Name);
    return NewItem(static_cast<int>(found - templates.begin()));
}

void VirtualView::SetItemCount(int count, bool resetPosition) {
    m_count = std::max(count, 0);
    OnCountChanged();
    if (resetPosition) Scroller().SetOffset({0, 0});
    RefreshShownItems();
}

void VirtualView::AddItems(int added) {
    m_count += std::max(added, 0);
    OnCountChanged();
}

void VirtualView::RefreshShownItems() {
    HideOutside(0, -1);
    Refill();
}

void VirtualView::ScrollToItem(int index, float offset) {
    if (m_count == 0) return;
    index = std::clamp(index, 0, m_count - 1);
    // The view's own size may hang on a flow, and what comes into sight corrects the guesses that led there.
    RebuildAllLayouts();
    constexpr int kMostAttempts = 32;
    std::optional<base::Vec2> reached;
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        Scroller().SetOffset(base::Vec2(StartOf(index) - padding.Leading()[Axis()] - offset));
        if (std::exchange(reached, Scroller().Offset()) == Scroller().Offset()) break;
        Refill();
    }
}

Node* VirtualView::ShownItem(int index) const {
    const auto found = m_shown.find(index);
    return found == m_shown.end() ? nullptr : found->second.Get();
}

void VirtualView::LateUpdate() {
    Refill();
}

ScrollView& VirtualView::Scroller() const {
    return base::Deref(GetComponent<ScrollView>());
}

int VirtualView::Axis() const {
    return Scroller().vertical ? 1 : 0;
}

void VirtualView::SetContentLength(float length) {
    Node& content = base::Deref(Scroller().Content());
    base::Vec2 size = content.Size();
    if (std::exchange(size[Axis()], length) != length) content.SetSize(size);
}

Node* VirtualView::Show(int index) {
    // An item for which there is no node is not asked for again while it stays in sight.
    if (m_shown.contains(index)) return ShownItem(index);
    Node* item = nullptr;
    m_providing = index;
    base::Guard("list provider", [&] { item = Provide(index); });
    m_shown[index] = item;
    RebuildLayout(item);
    return item;
}

void VirtualView::HideOutside(int first, int last) {
    std::erase_if(m_shown, [&](const auto& entry) { return entry.first < first || entry.first > last; });
    for (Row& row : m_rows)
        row.inUse = row.inUse && ShownItem(row.index) == row.node.Get();
}

// Anchors that stretch are left as they are, to say so again next time.
void VirtualView::PlaceItem(Node& item, base::Vec2 corner, base::Vec2 size) {
    const base::Rect content = item.Parent()->LocalRect();
    const base::Vec2 position =
        base::Vec2(content.x + corner.x, content.Max().y - corner.y - size.y) + size * item.Pivot();
    if (item.Size() != size) item.SetSize(size);
    if (base::Vec2(item.LocalPosition()) != position) item.SetLocalPosition({position, 0});
}

// Spare nodes are only switched off at the end, since most are needed again at once.
void VirtualView::Refill() {
    if (std::exchange(m_filling, true)) return;
    base::Guard("filling a list", [this] { Fill(); });
    m_filling = false;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].node && !m_rows[i].inUse) m_rows[i].node->SetActive(false);
}

} // namespace engine
