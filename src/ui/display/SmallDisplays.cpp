/*
 * Greys images, draws star rows, leans labels and picks a dot's sprite, each when its method is
 * called.
 */
#include "ui/display/SmallDisplays.h"

#include "shell/util/SceneUtil.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"

namespace ui {

void UIGrayComp::SetGray(bool isGray) {
    for (engine::Image* image : GetComponentsInChildren<engine::Image>(true))
        SetUISpriteGray(image, isGray);
}

void UIStarComp::SetStar(int star, const std::string& prefix) {
    constexpr int kStarsInTier = 5;
    if (star <= 0) return shell::UtilsExtension::HideAllChildren(GetNode());
    // Star 5 is the last of tier 0 and star 6 the first of tier 1, hence the 1 taken off before
    // the division. Star 40 is the last that passes, in tier 7.
    const int tier = (star - 1) / kStarsInTier;
    if (tier > MAX_STAR_QUALITY)
        return startup::Logger::Error<UIStarComp>(
            fmt::format("star is illegal:{}最大品质是:{}", star, MAX_STAR_QUALITY));

    const auto draw = [&](int, engine::Node* node) {
        if (auto* image = node->GetComponent<engine::Image>())
            return SetSpriteByPrefix(image, prefix + std::to_string(tier));
        startup::Logger::Error<UIStarComp>("starImg is null");
    };
    // Star 7 shows (7 - 1) % 5 + 1 = 2 stars; a full tier such as star 10 shows 5, not 0.
    shell::UtilsExtension::SpawnChildren(GetNode(), m_StarImg->GetNode(), (star - 1) % kStarsInTier + 1, draw);
}

void TextSlantAdjuster::ApplySlant() {
    if (!label) label = GetComponent<engine::Label>();
    if (label) label->style.slant = slantAngle;
}

void DotItem::ShowByData() {
    m_ImageDot->sprite = _data.IsActive ? m_SpriteActive : m_SpriteCommon;
}

} // namespace ui
