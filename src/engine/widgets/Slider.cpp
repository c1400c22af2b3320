/*
 * Each change of the value passes through SetValue or OnCreate, which keep it within the limits
 * and then have ShowValue update the fill and the handle. Pointer input is turned into a value by
 * its place along the handle's parent.
 */
#include "engine/widgets/Slider.h"

#include "engine/layout/Registry.h"
#include "engine/widgets/Image.h"
#include "engine/window/Screen.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider> type) {
    type.Property("fillImage", &Slider::fillImage)
        .Property("handle", &Slider::handle)
        .Property("wholeNumbers", &Slider::wholeNumbers)
        .Property("value", &Slider::m_value)
        .Property("min", &Slider::m_min)
        .Property("max", &Slider::m_max);
}

void Slider::SetValue(float value, bool notify) {
    // Clamping comes after rounding, so the limits hold even if they are fractions.
    value = base::Clamp(wholeNumbers ? static_cast<float>(base::RoundToInt(value)) : value, m_min, m_max);
    const bool changed = std::exchange(m_value, value) != value;
    ShowValue();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::SetMaxValue(float max) {
    m_max = max;
    // Clamps again and redraws: with a value of 7, lowering the limit from 10 to 4 gives 4 and
    // notifies listeners.
    SetValue(m_value);
}

float Slider::NormalizedValue() const {
    return base::InverseLerp(m_min, m_max, m_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // A press alone already moves the value to the pointer.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!handle || !Accepts(event)) return;
    const Node* track = handle->Parent();
    const base::Rect rect = track->LocalRect();
    // A quarter of the way along the track, with limits 0 and 8, gives 2.
    SetValue(
        base::Lerp(m_min, m_max, base::InverseLerp(rect.x, rect.Max().x, Screen::ToLocal(track, event.position).x)));
}

void Slider::OnCreate() {
    m_value = base::Clamp(m_value, m_min, m_max);
    ShowValue();
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (fillImage) fillImage->fillAmount = fraction;
    if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

} // namespace engine
