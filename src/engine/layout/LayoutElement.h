// One element of a layout file as plain data, with the place it was written so that every later fault can name it.
// LayoutLibrary expands trees of these and Prefab builds nodes from them. docs/layouts.md describes the format.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LayoutElement {
    // What one layout, entity template or animation may be, as a file and as its includes expand it: a few times the
    // content's largest (32 KB, 168 elements, 13 deep). So what a pack holds costs no more than a layout should, and no
    // reader that recurses, nor the tree's destruction, goes deeper than that.
    static constexpr std::size_t kMaxBytes = std::size_t{256} << 10;
    static constexpr int kMaxElements = 1000;
    static constexpr int kMaxDepth = 64;

    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::string where;                 // "layouts/forms/UIHelpForm.xml:12"
    std::vector<Attribute> attributes; // Where two say the same thing, the later one holds.
    std::vector<LayoutElement> children;

    // Throws LayoutError for anything but well-formed XML with one root, and for what is past the bounds above, which
    // it measures before it builds anything.
    static LayoutElement Parse(std::string_view xml, std::string_view fileName);
    // XML that Parse reads back with every `where` intact.
    std::string Print() const;

    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name) const;
    // Removes the attribute and returns its value, or an empty text.
    std::string Take(std::string_view name);
    // Replaces the attribute and moves it last. `class` and `bind` are lists, which grow instead.
    void Set(const std::string& name, std::string value);

    // `name`, else the first bound field less its "m_", else the last class.
    std::string NodeName() const;
};

// Everything that is wrong with a layout, one "file:line: message" to a line.
struct LayoutError : std::runtime_error {
    struct Fault {
        std::string where;
        std::string message;
    };

    explicit LayoutError(std::vector<Fault> faults);
    LayoutError(const std::string& where, const std::string& message);

    std::vector<Fault> faults;
};

// The words of an attribute value, which blanks or commas separate.
std::vector<std::string> SplitWords(std::string_view text);

} // namespace engine
