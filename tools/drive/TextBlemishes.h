// The blemish checks on the texts of the screen: a text that is cut short, tiny, badly worded or badly wrapped, and a
// text that lies over another or that reads on into what is left of one behind.
#pragma once

#include "base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Label.h"

#include <string>
#include <vector>

namespace drive {

// What a player typed, such as a name, stands as they wrote it: a label that reads no markup shows such a text, and so
// does a text box.
bool IsTyped(const engine::Label& label);

// How a text lies in its lines.
struct Wrapping {
    std::size_t lines = 0;
    // Whether the layout ended a line where the text does not.
    bool wraps = false;
    // The last line's word, where a line that the layout ended leaves it alone and short below a line of several, in a
    // box as narrow as a caption's.
    std::string lastAlone;
    // Whether the layout breaks a caption into more lines than one reads at a glance.
    bool squeezed = false;
};
Wrapping WrappingOf(engine::Label& label);

// The smallest that the label's text may be drawn on the screen, once it has shrunk as far as its style lets it.
float SmallestShownSize(const engine::Label& label);

// A text is cut short, runs over its box, runs words together, is clipped by a mask, or reaches a side of the button
// that it is on.
void CheckText(engine::Label& label, const base::Rect& ink, const base::Rect& clip, std::vector<std::string>& found);

// A text is not drawn over another, unless something that hides the one behind lies between them there. A form in
// front of another dims it but does not hide it.
void CheckTextOverText(const engine::DrawList& list, std::vector<std::string>& found);

} // namespace drive
