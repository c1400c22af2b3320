// The changes that any element of a sprite list may ask for once it is drawn: colour, mirroring and rotation.
#pragma once

#include "engine/render/Bitmap.h"
#include "tools/pack/art/ArtElement.h"

namespace pack {

// Comes before the outline, so that the ink keeps its colour.
void Recolor(engine::Bitmap& bitmap, const ArtElement& element);
// Flips, turns and fades. A turned picture grows to keep its corners.
void Arrange(engine::Bitmap& bitmap, const ArtElement& element);

} // namespace pack
