// Turns a short text description (docs/animation.md, "Sounds") into a WAV file.
#pragma once

#include <string>

namespace engine {
struct LayoutElement;
}

namespace pack {

/// `sound` is a <Sound> element. Throws LayoutError.
std::string Synthesize(const engine::LayoutElement& sound);

} // namespace pack
