/*
 * Converts colours to and from text and picks white or red for an enough-or-not state.
 */
#include "shell/constants/BusinessConstants.h"

#include <fmt/core.h>

namespace shell::BusinessConstants::Color {

base::Color GetColorByString(std::string_view colorStr) {
    return base::Color::Parse(colorStr).value_or(base::kWhite);
}

std::string GetColorStringByColor(base::Color color) {
    // Clamping first keeps each channel at two hex digits: 0.2 becomes 51, "33". Alpha is dropped.
    const auto byte = [](float channel) { return base::RoundToInt(base::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

base::Color GetColorByEnough(bool enough) {
    return enough ? base::kWhite : base::Color{1, 0, 0, 1};
}

} // namespace shell::BusinessConstants::Color
