// The immediate-mode surface that the battle's debug panel is drawn on. Whoever wants the panel supplies one for the
// length of a drawing; the shipped game has none.
#pragma once

#include "base/Math.h"

#include <span>
#include <string>

namespace battle {

// Zero leaves a measure to the surface.
struct DebugStyle {
    static constexpr int FontSize = 20;
    static constexpr int FixedHeight = 50;

    int fontSize = FontSize;
    int height = FixedHeight;
    int width = 0;
    bool wrap = false;
    bool bold = false;
};

namespace DebugStyles {
inline constexpr DebugStyle Label{}, LabelSmall{}, Toggle{};
inline constexpr DebugStyle LabelWrap{.height = 0, .wrap = true};
inline constexpr DebugStyle ToggleTitle{.fontSize = 30, .height = 0, .bold = true};
inline constexpr DebugStyle Button{.width = 200}, ButtonMedium{.width = 100}, ButtonSmall{.width = 50};
inline constexpr DebugStyle TextField{.fontSize = 40};
} // namespace DebugStyles

// Each control answers with its value after the user's input.
class IDebugGui {
public:
    virtual ~IDebugGui() = default;

    virtual void BeginRow() = 0;
    virtual void EndRow() = 0;
    virtual void Space(float size) = 0;
    virtual void Label(const std::string& text, const DebugStyle& style) = 0;
    virtual bool Button(const std::string& text, const DebugStyle& style) = 0;
    virtual bool Toggle(bool value, const std::string& text, const DebugStyle& style) = 0;
    virtual float Slider(float value, float min, float max) = 0;
    virtual std::string TextField(const std::string& text, int maxLength, const DebugStyle& style) = 0;
    virtual int Selection(int selected, std::span<const std::string> names) = 0;
    // In the world.
    virtual void Line(base::Vec3 from, base::Vec3 to, base::Color color) = 0;
};

// The rows that the panel is made of.
class DebugControls {
public:
    explicit DebugControls(IDebugGui& surface) : gui(surface) {}

    IDebugGui& gui;

    // True when pressed.
    bool DebugButton(const std::string& text) { return gui.Button(text, DebugStyles::Button); }
    bool DebugButtonMedium(const std::string& text) { return gui.Button(text, DebugStyles::ButtonMedium); }
    bool DebugButtonSmall(const std::string& text) { return gui.Button(text, DebugStyles::ButtonSmall); }
    void DebugLabel(const std::string& text) { gui.Label(text, DebugStyles::Label); }
    void DebugLabelWrap(const std::string& text) { gui.Label(text, DebugStyles::LabelWrap); }
    bool DebugToggle(bool value, const std::string& text) { return gui.Toggle(value, text, DebugStyles::Toggle); }
    bool DebugToggleTitle(bool value, const std::string& text) {
        return gui.Toggle(value, text, DebugStyles::ToggleTitle);
    }

    void AddSpaceAtGUI(const auto& draw) {
        gui.Space(10);
        draw();
        gui.Space(10);
    }

    // These answer the new value.
    int DebugIntValue(const std::string& name, int value, int min, int max);
    float DebugFloatValueByButton(const std::string& name, float value, float min, float max, float step);
    float DebugFloatValueBySlider(const std::string& name, float value, float min, float max, float reset);

private:
    // -1, 0 or 1.
    int Stepper(const std::string& name, const std::string& value, const std::string& step);
};

namespace GizmosExtension {
// Its edges and both diagonals.
void DrawRect(IDebugGui& gui, const base::Rect& rect, base::Color color = base::kWhite);
void DrawLine(IDebugGui& gui, base::Vec2 from, base::Vec2 to, base::Color color = base::kWhite);
} // namespace GizmosExtension

} // namespace battle
