// Small values that say where things sit in a rectangle, and the words layouts use for them.
#pragma once

#include "base/Math.h"

#include <optional>
#include <string_view>

namespace engine {

// From the top left, row by row.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Fractions from the bottom left, as anchors and pivots are.
base::Vec2 PointOf(Alignment alignment);
// "top-left", "top", "center"...
std::optional<Alignment> ParseAlignment(std::string_view word);

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    // Left and top, the sides from which flows start.
    base::Vec2 Leading() const { return {left, top}; }
    base::Vec2 Total() const { return {left + right, top + bottom}; }
};

void ReadValue(std::string_view text, Alignment& value);
// One number for all sides, two for the sides and the ends, or four.
void ReadValue(std::string_view text, Margins& value);

} // namespace engine
