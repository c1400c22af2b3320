// A number between two limits, shown as a filled bar and, if it has a handle, set by dragging.
#pragma once

#include "base/Delegate.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
    VORLEK_COMPONENT(Slider, Selectable);

public:
    // The value sets the fill amount of one, and moves the other across its parent. Either may be null.
    base::Ref<Image> fillImage;
    base::Ref<Node> handle;
    bool wholeNumbers = false;
    base::Event<float> onValueChanged;

    float Value() const { return m_value; }
    // Clamped to the limits; NaN becomes the lower one. Listeners only hear of a change.
    void SetValue(float value, bool notify = true);
    float MaxValue() const { return m_max; }
    void SetMaxValue(float max);
    // From 0 to 1.
    float NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    bool ShowsDisabled() const override { return handle; }

private:
    static void Describe(TypeBuilder<Slider> type);
    void ShowValue();

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
};

} // namespace engine
