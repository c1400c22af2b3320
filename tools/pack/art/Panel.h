// The house style of panels and buttons: a rounded body with a vertical gradient, a darker lip below, gloss on top, an
// ink stroke round it and a shadow underneath.
#pragma once

#include "engine/render/Sprite.h"
#include "tools/pack/art/ArtElement.h"

namespace pack {

inline constexpr base::Color kInk = base::Color::Rgb(0x231942);

// A colour as the two SVG attributes of those names.
std::string SvgPaint(std::string_view colorName, std::string_view opacityName, base::Color color);

class Panel {
public:
    explicit Panel(const ArtElement& element);

    // Just large enough to slice.
    base::Vec2 NaturalSize() const;
    engine::Border Border(base::Vec2 size) const;
    // The SVG shapes that fill `size`.
    std::string Markup(base::Vec2 size) const;

private:
    base::Color m_top, m_bottom, m_lipColor, m_ink;
    float m_radius, m_lip, m_shadow, m_stroke, m_gloss;
};

} // namespace pack
