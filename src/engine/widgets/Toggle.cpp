/*
 * A click goes through SetIsOn, which stores the state, shows it through the two nodes and
 * switches off the rest of the group before telling its own listeners.
 */
#include "engine/widgets/Toggle.h"

#include "engine/layout/Registry.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle> type) {
    type.Property("on", &Toggle::m_isOn).Property("onNode", &Toggle::onNode).Property("offNode", &Toggle::offNode);
}

void Toggle::SetIsOn(bool isOn, bool notify) {
    // Stops repeated calls from notifying. The others are switched off with false, which looks up
    // no group, so the calls go no deeper.
    if (std::exchange(m_isOn, isOn) == isOn) return;
    ShowValue();
    if (const auto* group = isOn ? GetComponentInParent<ToggleGroup>(true) : nullptr)
        for (Toggle* other : group->GetComponentsInChildren<Toggle>(true))
            if (other != this) other->SetIsOn(false, notify);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // In a group this always asks for on, which changes nothing if it already is.
    if (Accepts(event)) SetIsOn(!m_isOn || GetComponentInParent<ToggleGroup>(true));
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Toggle::ShowValue() {
    if (onNode) onNode->SetActive(m_isOn);
    if (offNode) offNode->SetActive(!m_isOn);
}

} // namespace engine
