/*
 * Passes accepted clicks and submits on to onClick, dropping the others.
 */
#include "engine/widgets/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) onClick.Invoke();
}

void Button::OnSubmit() {
    if (AcceptsInput()) onClick.Invoke();
}

} // namespace engine
