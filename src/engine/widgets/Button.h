// A control that reports clicks on any graphic of its node or below.
#pragma once

#include "base/Delegate.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    VORLEK_COMPONENT(Button, Selectable);

public:
    base::Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
    // A click without a pointer.
    virtual void OnSubmit();
};

} // namespace engine
