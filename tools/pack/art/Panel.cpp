/*
 * Turns the attributes of a panel element into SVG shapes, and into the border and natural size
 * that go with them. The constructor settles every colour and measure and is the one place where a
 * bad attribute can fail; the other methods only calculate from these values and a size. Lip and
 * shadow lie inside the given size, at its bottom, so Border and NaturalSize have to count them
 * just as Markup does.
 */
#include "tools/pack/art/Panel.h"

#include "engine/render/Bitmap.h"

#include <fmt/core.h>

namespace pack {
namespace {

// Colours are 0xRRGGBB. The lip colour applies only while the panel sets neither "color" nor
// "bottom".
struct Style {
    std::uint32_t top, bottom, lip;
    float gloss;
};
const std::map<std::string, Style> kStyles = {
    {"Gold", {0xFFE55C, 0xFFA91F, 0xD16F0A, 0.3f}},  {"Green", {0x9BF04F, 0x3DBE2E, 0x238423, 0.28f}},
    {"Blue", {0x5FD0FF, 0x2A8BF2, 0x1B58BA, 0.28f}}, {"Purple", {0xD58BFF, 0x9448F0, 0x6229B5, 0.26f}},
    {"Red", {0xFF7D72, 0xF03A4B, 0xAC1F3B, 0.24f}},  {"Navy", {0x4A4C96, 0x34346F, 0x26244F, 0}},
    {"Cream", {0xFFF9E8, 0xFFE9BD, 0xDDB57C, 0}},    {"Grey", {0xD3D6E2, 0x9A9FB5, 0x6B6F88, 0.24f}},
};
constexpr float kGlossHeight = 0.42f;

// Callers may pass a radius reduced by part of the stroke, which can fall below 0: radius 0 with a
// stroke of 3 arrives as -1.5 and is drawn square.
std::string Rounded(const base::Rect& rect, float radius, const std::string& paint) {
    radius = base::Clamp(radius, 0, std::min(rect.width, rect.height) / 2);
    return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" {}/>)", rect.x, rect.y, rect.width,
                       rect.height, radius, paint);
}

std::string Filled(base::Color color) {
    return SvgPaint("fill", "fill-opacity", color);
}

// Its lower corners lie where a nine-slice stretches, so they are kept tight.
std::string Gloss(const base::Rect& rect, float radius, float strength) {
    // The lower corners are settled first and the upper ones take what height is left, so the
    // straight sides never get a negative length. In 100 x 20 with radius 20, lower is 5, upper is
    // 15 and the sides are 0 long.
    const float lower = base::Clamp(radius, 0, std::min(rect.height / 3, 5.0f));
    const float upper = base::Clamp(radius, 0, std::min(rect.width / 2, rect.height - lower));
    return fmt::format(R"(<path d="M{0} {1} a{2} {2} 0 0 1 {2} -{2} h{4} a{2} {2} 0 0 1 {2} {2} v{5})"
                       R"( a{3} {3} 0 0 1 -{3} {3} h-{6} a{3} {3} 0 0 1 -{3} -{3} z" {7}/>)",
                       rect.x, rect.y + upper, upper, lower, rect.width - 2 * upper, rect.height - upper - lower,
                       rect.width - 2 * lower, Filled(base::kWhite.WithAlpha(strength)));
}

} // namespace

// The packed colour's top byte is its alpha; it is masked off and written as the separate opacity.
std::string SvgPaint(std::string_view colorName, std::string_view opacityName, base::Color color) {
    return fmt::format(R"({}="#{:06X}" {}="{}")", colorName, engine::PackColor(color) & 0xFFFFFF, opacityName, color.a);
}

Panel::Panel(const ArtElement& element) {
    const auto style = kStyles.find(element.Has("style") ? element.Text("style") : "Blue");
    if (style == kStyles.end()) element.Fail("There is no panel style \"" + element.Text("style") + "\"");
    // A single "color" makes a flat panel: lip, shadow, stroke and gloss then default to 0, though
    // each can still be asked for.
    const bool flat = element.Has("color");
    m_top = element.Color("top", element.Color("color", base::Color::Rgb(style->second.top)));
    m_bottom = element.Color("bottom", element.Color("color", base::Color::Rgb(style->second.bottom)));
    const bool ownColors = flat || element.Has("bottom");
    // With colours of its own, the panel gets a darkened bottom colour as its lip, so the two
    // match; the alpha is kept.
    m_lipColor = element.Color("lipColor", ownColors ? m_bottom * base::Color{0.68f, 0.66f, 0.76f, 1}
                                                     : base::Color::Rgb(style->second.lip));
    m_ink = element.Color("ink", kInk);
    m_radius = element.Number("radius", 24);
    m_lip = element.Number("lip", flat ? 0 : 8);
    m_shadow = element.Number("shadow", flat ? 0 : 6);
    m_stroke = element.Number("stroke", flat ? 0 : 3);
    m_gloss = element.Number("gloss", flat ? 0 : style->second.gloss);
}

// A gradient or gloss needs a taller middle than a plain face. The defaults (radius 24, lip 8,
// shadow 6) give 64 x 102; a flat panel gives 64 x 56.
base::Vec2 Panel::NaturalSize() const {
    const float middle = m_top == m_bottom && m_gloss == 0 ? 8 : 40;
    return {2 * m_radius + 16, 2 * m_radius + m_lip + m_shadow + middle};
}

// Corners shrink on a small panel so that 2 units stay between opposite sides: a width of 40 gives
// sides of 19. Lip and shadow belong to the bottom part, which must not stretch; at 64 x 102 the
// defaults give 38 below and 24 on the other sides.
engine::Border Panel::Border(base::Vec2 size) const {
    const float corner = std::max(m_radius, m_stroke + 1);
    const float side = std::min(corner, size.x / 2 - 1);
    const float end = std::min(corner, (size.y - m_lip - m_shadow) / 2 - 1);
    return {side, end + m_lip + m_shadow, side, end};
}

std::string Panel::Markup(base::Vec2 size) const {
    // Shapes are painted from back to front: shadow, lip, face, gloss, stroke. Changing the order
    // would hide some of them.
    const base::Rect outer{0, 0, size.x, size.y - m_shadow};
    const base::Rect inner = base::Rect::FromCorners(outer.Min() + m_stroke, outer.Max() - m_stroke);
    const base::Rect face{inner.x, inner.y, inner.width, inner.height - m_lip};
    const float radius = m_radius - m_stroke;

    std::string markup = fmt::format(
        R"(<linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" y2="{}"><stop offset="0" {}/><stop offset="1" {}/></linearGradient>)",
        face.y, face.Max().y, SvgPaint("stop-color", "stop-opacity", m_top),
        SvgPaint("stop-color", "stop-opacity", m_bottom));
    if (m_shadow > 0)
        markup += Rounded({0, m_shadow, outer.width, outer.height}, m_radius, Filled(kInk.WithAlpha(0.3f)));
    // The body reaches halfway under the stroke, which leaves no hairline between them and lets a clear body stay
    // clear.
    const base::Rect middle = base::Rect::FromCorners(outer.Min() + m_stroke / 2, outer.Max() - m_stroke / 2);
    // The lip is a full body behind the face, of which only the strip below the face shows.
    if (m_lip > 0) markup += Rounded(middle, m_radius - m_stroke / 2, Filled(m_lipColor));
    // With a lip the body ends exactly where the face does. At a height of 102 with the defaults,
    // middle ends at 94.5, and 94.5 - 8 - 1.5 = 85 is also the end of the face. Without a lip it
    // runs on under the stroke.
    markup += Rounded({middle.x, middle.y, middle.width, middle.height - m_lip - (m_lip > 0 ? m_stroke / 2 : 0)},
                      m_radius - m_stroke / 2, R"svg(fill="url(#face)")svg");
    if (m_gloss > 0)
        markup += Gloss({face.x + 4, face.y + 3, face.width - 8, face.height * kGlossHeight}, radius - 4, m_gloss);
    if (m_stroke > 0)
        markup += Rounded(
            middle, m_radius - m_stroke / 2,
            fmt::format(R"(fill="none" stroke-width="{}" {})", m_stroke, SvgPaint("stroke", "stroke-opacity", m_ink)));
    return markup;
}

} // namespace pack
