/*
 * Keeps a red dot in step with the state keys it subscribes to. Each change runs the same refresh,
 * which picks the type to check. Rebinding swaps the dot and keys, then subscribes and refreshes
 * at once.
 */
#include "ui/widgets/RedDotItem.h"

#include "shell/data/DataUtil.h"

namespace ui {

void RedDotItem::OnRedDotRefresh() {
    // A key can change while the node is switched off; enabling refreshes anyway.
    if (!GetNode()->ActiveSelf()) return;
    if (m_RedDotSingleType != server::ERedDotSingleType::None)
        shell::DataUtil::CheckRedDot(m_RedDotSingleType, m_RedDotGo);
    else if (!m_RedDotBundleType.empty())
        shell::DataUtil::CheckRedDot(m_RedDotBundleType.back(), m_RedDotGo);
}

void RedDotItem::ResetRedDotRefreshFromList(engine::Node* dot, std::vector<server::EFirstType> keys,
                                            server::ERedDotSingleType singleType) {
    m_RedDotGo = dot;
    m_RedDotRefresh = std::move(keys);
    if (singleType != server::ERedDotSingleType::None) m_RedDotSingleType = singleType;
    Subscribe();
    OnRedDotRefresh();
}

void RedDotItem::Subscribe() {
    // Without this, the former keys would go on triggering refreshes.
    m_subscriptions.Clear();
    for (const server::EFirstType key : m_RedDotRefresh)
        m_subscriptions.Add(key, {this, &RedDotItem::OnRedDotRefresh});
}

} // namespace ui
