#include "framework/ui/UIFormLogic.h"

#include "base/Log.h"
#include "engine/time/Time.h"
#include "framework/ui/UIForm.h"

namespace framework {

UIForm* UIFormLogic::GetUIForm() const {
    return GetComponent<UIForm>();
}

void UIFormLogic::SetVisible(bool visible) {
    if (!m_available) return base::Log(base::LogLevel::Warning, "UI form '{}' is not available.", GetNode()->Name());
    if (std::exchange(m_visible, visible) != visible) InternalSetVisible(visible);
}

void UIFormLogic::OnOpen(const base::Any&) {
    m_openedAt = engine::Time::UnscaledNow();
    m_available = true;
    SetVisible(true);
}

void UIFormLogic::OnClose(bool, const base::Any&) {
    // Not through SetVisible: a form whose OnOpen ended early was never marked visible, but its node is active.
    m_visible = false;
    InternalSetVisible(false);
    m_available = false;
}

void UIFormLogic::OnPause() {
    SetVisible(false);
}

void UIFormLogic::OnResume() {
    SetVisible(true);
}

void UIFormLogic::InternalSetVisible(bool visible) {
    GetNode()->SetActive(visible);
}

} // namespace framework
