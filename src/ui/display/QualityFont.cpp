/*
 * Colours a text, a set of labels or an icon's outline by quality grade. Grades count from 1 and
 * become an index only where a table or list is read. Texts and labels pull a grade outside the
 * range to the nearest one, whereas the outline passes over such a grade.
 */
#include "ui/display/QualityFont.h"

#include "shell/data/DataUtil.h"
#include "ui/Controls.h"

namespace ui {
namespace {

struct QualityLook {
    const char *topLeft, *topRight, *bottomLeft, *bottomRight;
    // Tints the outline.
    const char* material;
};

constexpr QualityLook kQualities[] = {
    {"#FFFFFFFF", "#FFFFFFFF", "#A6BBE9FF", "#A6BBE9FF", "hosSDF_quality_1"},
    {"#86FF61FF", "#86FF61FF", "#4DD22EFF", "#4DD22EFF", "hosSDF_quality_2"},
    {"#AAF2FFFF", "#AAF2FFFF", "#68CBFFFF", "#68CBFFFF", "hosSDF_quality_3"},
    {"#FADFFDFF", "#FADFFDFF", "#FF00F1FF", "#FF00F1FF", "hosSDF_quality_4"},
    {"#FEFF9CFF", "#FEFF9CFF", "#FFCC00FF", "#FFCC00FF", "hosSDF_quality_5"},
    {"#FFCF9CFF", "#FFCF9CFF", "#FF6326FF", "#FF6326FF", "hosSDF_quality_6"},
    {"#FF45F8FF", "#FFCF9CFF", "#FFE13DFF", "#FF6326FF", "hosSDF_quality_7"},
};

// With seven grades, 0 gives index 0, 3 gives 2 and 9 gives 6. Needs at least one grade, so
// SetQuality turns back on an empty list before it calls this.
int IndexOfGrade(int quality, std::size_t gradeCount) {
    return base::Clamp(quality, 1, static_cast<int>(gradeCount)) - 1;
}

} // namespace

void QualityFontTMP::SetQualityGradient(int quality, std::string content) {
    SetQualityGradient(quality);
    SetText(std::move(content));
}

void QualityFontTMP::SetQualityGradient(int quality) {
    const int index = IndexOfGrade(quality, std::size(kQualities));
    const QualityLook& look = kQualities[index];
    shell::DataUtil::SetNewFontMaterial(this, look.material);
    SetGradientColor(look.topLeft, look.topRight, look.bottomLeft, look.bottomRight);
    // These pale colours need the ink round them, on cream above all.
    color = base::kWhite.WithAlpha(color.a);
    // At size 40 the outline is at least 4; a thicker one stays.
    style.outline = std::max(style.outline, style.size / 10);
}

void QualityFontTMP::SetGradientColor(std::string_view topLeft, std::string_view topRight, std::string_view bottomLeft,
                                      std::string_view bottomRight) {
    // Text that does not parse gives white for that corner alone.
    const auto parse = [](std::string_view text) { return base::Color::Parse(text).value_or(base::kWhite); };
    style.gradient = {parse(topLeft), parse(topRight), parse(bottomLeft), parse(bottomRight)};
}

void QualityFontComp::SetQuality(int quality, std::string content, std::optional<float> fontSize) {
    const auto labels = GetComponentsInChildren<engine::Label>(true);
    if (labels.empty()) return;
    // The range is the number of labels found: with three of them, grade 5 shows the third.
    engine::Label* shown = labels[IndexOfGrade(quality, labels.size())];
    for (engine::Label* label : labels)
        SetShown(label, label == shown);
    shown->SetText(std::move(content));
    shown->style.size = fontSize.value_or(shown->style.size);
}

void UIQualityOutline::SetImage(const std::string& iconPath, int quality) {
    auto& outline = base::Deref(GetComponent<engine::Image>());
    SetSpriteByPrefix(&outline, iconPath);
    // The sprite is already requested, so a grade without a colour still changes the picture but
    // keeps the old colour and size.
    if (quality < 1 || quality > std::ssize(m_OutlineMaterials)) return;
    outline.color = m_OutlineMaterials[quality - 1];
    if (m_TargetImage) GetNode()->SetSize(m_TargetImage->GetNode()->Size() * m_scale);
}

} // namespace ui
