// One element of a sprite list as plain data, with typed reading of its attributes. docs/art.md describes the format.
// A bad value throws SourceError at the element's line.
#pragma once

#include "base/Math.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pack {

struct ArtElement {
    // The sprites of a list, with the defaults of their groups filled in.
    static std::vector<ArtElement> ParseList(const std::string& xml, const std::string& defaultCollection);
    // A whole SVG document as one Svg element.
    static ArtElement ParseSvgFile(const std::string& xml);

    bool Has(const std::string& name) const { return attributes.contains(name); }
    std::string Text(const std::string& name) const;
    float Number(const std::string& name, float fallback) const;
    // `count` numbers; one alone stands for all of them.
    std::vector<float> Numbers(const std::string& name, std::size_t count) const;
    std::optional<base::Vec2> Pair(const std::string& name) const;
    base::Color Color(const std::string& name, base::Color fallback) const;

    [[noreturn]] void Fail(const std::string& message) const;

    std::string tag;
    int line = 0;
    std::map<std::string, std::string> attributes;
    std::vector<ArtElement> layers;
    // Of an Svg element: what lies inside it.
    std::string markup;
};

} // namespace pack
