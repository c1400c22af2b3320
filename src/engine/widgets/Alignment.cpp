/*
 * Turns the alignment values into points and reads alignments and margins from layout text. The
 * arithmetic and the word table both rest on the order of the Alignment enumerators.
 */
#include "engine/widgets/Alignment.h"

#include "engine/layout/FieldType.h"

namespace engine {

base::Vec2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Right has index 5: column 2 gives x 1, row 1 gives y 0.5.
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

std::optional<Alignment> ParseAlignment(std::string_view word) {
    constexpr std::string_view kWords[] = {"top-left", "top",         "top-right", "left",        "center",
                                           "right",    "bottom-left", "bottom",    "bottom-right"};
    for (std::size_t index = 0; index < std::size(kWords); ++index)
        if (kWords[index] == word) return static_cast<Alignment>(index);
    return std::nullopt;
}

void ReadValue(std::string_view text, Alignment& value) {
    const std::optional<Alignment> alignment = ParseAlignment(text);
    // Thrown before the assignment, so a bad word leaves value untouched.
    if (!alignment) throw std::invalid_argument("'" + std::string(text) + "' is not a place such as top-left");
    value = *alignment;
}

void ReadValue(std::string_view text, Margins& value) {
    const std::vector<float> sides = ReadNumbers(text, {1, 2, 4});
    const std::size_t count = sides.size();
    // The remainder repeats short lists: "10 20" becomes left 10, top 20, right 10, bottom 20.
    value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

} // namespace engine
