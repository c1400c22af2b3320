/*
 * Turns the panel's edits into new values and draws its markers in the world. Both button editors
 * go through Stepper for a direction. Nothing is stored here, so the caller must write each answer
 * back.
 */
#include "battle/rules/debug/DebugGui.h"

#include "base/Format.h"

namespace battle {

int DebugControls::Stepper(const std::string& name, const std::string& value, const std::string& step) {
    gui.BeginRow();
    gui.Label(name + ":" + value, DebugStyles::LabelSmall);
    const bool less = DebugButtonSmall("-" + step);
    const bool more = DebugButtonSmall("+" + step);
    gui.EndRow();
    // Both buttons pressed in one pass cancel out to 0.
    return more - less;
}

int DebugControls::DebugIntValue(const std::string& name, int value, int min, int max) {
    const int sign = Stepper(name, base::ToText(value), "1");
    // Only the bound on the side of the step is tested, so a 12 with a maximum of 10 can still be
    // lowered to 11 but not raised.
    return (sign < 0 ? value > min : value < max) ? value + sign : value;
}

float DebugControls::DebugFloatValueByButton(const std::string& name, float value, float min, float max, float step) {
    const int sign = Stepper(name, base::ToText(value), base::ToText(step));
    return (sign < 0 ? value > min : value < max) ? value + static_cast<float>(sign) * step : value;
}

float DebugControls::DebugFloatValueBySlider(const std::string& name, float value, float min, float max, float reset) {
    gui.BeginRow();
    gui.Label(name + ":" + base::ToText(value, "F2"), DebugStyles::LabelSmall);
    // Applied before the slider is drawn, since the slider's answer is what is returned.
    if (DebugButtonMedium("Reset")) value = reset;
    gui.EndRow();
    return gui.Slider(value, min, max);
}

void GizmosExtension::DrawRect(IDebugGui& gui, const base::Rect& rect, base::Color color) {
    // In order round the rectangle, so the pairs 0-2 and 1-3 are the diagonals.
    const base::Vec2 corners[] = {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}};
    for (int from = 0; from < 4; ++from)
        for (int to = from + 1; to < 4; ++to)
            DrawLine(gui, corners[from], corners[to], color);
}

void GizmosExtension::DrawLine(IDebugGui& gui, base::Vec2 from, base::Vec2 to, base::Color color) {
    gui.Line({from, 0}, {to, 0}, color);
}

} // namespace battle
