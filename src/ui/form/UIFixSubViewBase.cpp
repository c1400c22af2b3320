/*
 * Ties a sub view's visibility to its life cycle. SetVisible refuses an unavailable view, so
 * OnOpen makes the view available before showing it, and OnClose hides it before giving that up.
 */
#include "ui/form/UIFixSubViewBase.h"

#include "base/Log.h"

namespace ui {

void UIFixSubViewBase::SetVisible(bool visible) {
    if (!m_Available) {
        base::Log(base::LogLevel::Warning, "UI form '{}' is not available.", Name());
    } else if (m_Visible != visible) {
        m_Visible = visible;
        InternalSetVisible(visible);
    }
}

void UIFixSubViewBase::OnOpen(const base::Any& userData) {
    m_Available = true;
    SetVisible(true);
}

void UIFixSubViewBase::OnClose(bool isShutdown, const base::Any& userData) {
    SetVisible(false);
    m_Available = false;
}

} // namespace ui
