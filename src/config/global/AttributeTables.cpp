/*
 * Turns a quality row's two colour codes into colours through GetColor, which parses the code
 * afresh at each call.
 */
#include "config/global/AttributeTables.h"

#include <charconv>

namespace config {

namespace {

base::Color GetColor(std::string_view hexCode) {
    if (hexCode.starts_with('#')) hexCode.remove_prefix(1);
    if (hexCode.size() != 6) return base::kWhite;
    unsigned rgb = 0;
    const char* end = hexCode.data() + hexCode.size();
    // from_chars stops at the first character that is not a hex digit, so 12G456 ends early and
    // throws.
    if (std::from_chars(hexCode.data(), end, rgb, 16).ptr != end)
        throw std::invalid_argument("'" + std::string(hexCode) + "' is not a hexadecimal colour");
    return base::Color::Rgb(rgb);
}

} // namespace

base::Color QColorConfig::GetDarkColor() const {
    return GetColor(DarkCode);
}

base::Color QColorConfig::GetLightColor() const {
    return GetColor(LightCode);
}

} // namespace config
