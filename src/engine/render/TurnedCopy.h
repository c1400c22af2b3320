// Draws a turned picture straight onto pixels in memory. The software renderer would make a whole turned copy of the
// picture for every such draw and then blend that, which costs it twenty times a plain copy; this walks the target's
// rows once instead, stepping through the picture in fixed point. It samples and blends as that renderer does, so that
// a picture looks the same whichever draws it: bilinear between the four nearest pixels, nothing where those would
// reach past the picture's edge, and the modulation applied to each sample before it is blended. A part that abuts
// others, a slice of a framed picture, is drawn as a seamless renderer draws it instead: see `TurnedPaint::abuts`.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Affine.h"

#include <cstdint>

namespace engine {

// 32-bit pixels with the colour in the low 24 bits, 0xRRGGBB, as both a bitmap and a window's surface keep them.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Pixels from the start of one row to the start of the next.
    int stride = 0;
};

enum class Blending {
    // Replaces what is there: only for a picture that is opaque and drawn at full alpha.
    Copy,
    Over,
    // Adds light, weighted by the picture's alpha.
    Add,
};

struct TurnedPaint {
    // Towards white, in 255ths, before the modulation: the flash of a hit, which would otherwise take a copy of the
    // picture for each of its steps.
    std::uint8_t flash = 0;
    // 0xAARRGGBB: multiplies every sample.
    std::uint32_t modulation = 0xFFFFFFFF;
    Blending blending = Blending::Over;
    // The part meets others edge to edge, so it covers exactly the target pixels whose centres lie within its edges,
    // and each sample is held inside the part, which keeps its edge pixels whole. Two parts that share an edge then
    // draw each pixel along it once, with no gap between them. Otherwise its edge fades out over half a pixel.
    bool abuts = false;
};

// Draws `part` of `picture` where `toTarget` takes it, within `clip`. `toTarget` maps the picture's coordinates, in
// pixels from its top left with y down, to the target's.
void DrawTurned(const PixelTarget& target, const PixelRect& clip, const Bitmap& picture, const PixelRect& part,
                const Affine& toTarget, const TurnedPaint& paint);

} // namespace engine
