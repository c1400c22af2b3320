// Reads markup into characters that each know their own look. No text is an error: a tag that is unknown or malformed
// shows as it was written, and one that is never closed lasts to the end.
#pragma once

#include "base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLook {
    std::optional<base::Color> color;
    // Times the style's size.
    float scale = 1;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextLook&) const = default;
};

struct StyledCharacter {
    char32_t code = 0;
    // Of its first byte in the text.
    std::size_t offset = 0;
    TextLook look;
    // If not empty, this sprite stands in the character's place.
    std::string sprite;
};

// `baseSize` is what <size=N> is measured against.
std::vector<StyledCharacter> ReadText(std::string_view text, bool markup, float baseSize);

} // namespace engine
