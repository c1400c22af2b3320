// A control that each click switches on or off, and the group in which only one may be on.
#pragma once

#include "base/Delegate.h"
#include "engine/widgets/Selectable.h"

namespace engine {

// The toggles below its node exclude each other, and a click cannot switch off the one that is on.
class ToggleGroup : public Component {};

class Toggle : public Selectable, public IPointerClickHandler {
    VORLEK_COMPONENT(Toggle, Selectable);

public:
    // Active while it is on, and while it is off. Either may be null.
    base::Ref<Node> onNode;
    base::Ref<Node> offNode;
    base::Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn, bool notify = true);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    static void Describe(TypeBuilder<Toggle> type);
    void ShowValue();

    bool m_isOn = false;
};

} // namespace engine
