// What the driver finds amiss on the current screen. Nothing here changes anything.
#pragma once

#include <string>
#include <vector>

namespace drive {

// What on the screen is hard to read or to hit, a line each: a text that is cut short, tiny, runs words together,
// breaks a word across lines, leaves a short word alone on its last line, is squeezed into too many lines, wraps where
// the same text of the same kind fits on one line, lies over another text, touches a control beside it or lies on a
// backing that leaves beside it part of a text behind, or, in English, is not written as English is; a control too
// small for a finger, that takes presses where another does, or that tucks under a large panel of its form.
std::vector<std::string> Blemishes();

} // namespace drive
