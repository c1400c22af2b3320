/*
 * Reads a sprite list or a whole SVG file into elements whose attributes stay text until a caller
 * asks for them as numbers or colours. Document does the parsing: group defaults flow down to the
 * sprites, the children of a Compose become its layers, and what lies inside an Svg stays raw
 * markup. Tags and attribute names of elements are checked while parsing, but numbers and colours
 * only when a typed reader is called, so a bad one surfaces later, at the line kept in the
 * element. Document holds a reference to the XML text to turn offsets into lines, so the text must
 * outlive it.
 */
#include "tools/pack/art/ArtElement.h"

#include "base/Text.h"
#include "tools/pack/Packer.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace pack {
namespace {

using Attributes = std::map<std::string, std::string>;

// Allowed on elements of every kind, layers included. Read refuses an attribute that is neither
// here nor in the entry of its tag below.
constexpr std::string_view kCommon =
    "name collection size at hue saturation brightness tint fill alpha flip rotate outline ink pivot border density";
const std::map<std::string, std::string_view> kOwnAttributes = {
    {"Emoji", "glyph"},
    {"Panel", "style top bottom lipColor color radius lip shadow stroke gloss"},
    {"Svg", "viewBox"},
    {"Glow", "color core"},
    {"Text", "text fontSize color stroke"},
    {"Use", "sprite"},
    {"Compose", ""},
};

bool Lists(std::string_view words, const std::string& word) {
    return std::ranges::count(base::Tokens(words), word) > 0;
}

class Document {
public:
    explicit Document(const std::string& xml) : m_xml(xml) {
        const pugi::xml_parse_result result = m_document.load_buffer(xml.data(), xml.size());
        if (!result) throw SourceError(LineAt(result.offset), result.description());
    }

    pugi::xml_node Root(std::string_view tag) const {
        const pugi::xml_node root = m_document.document_element();
        if (root.name() != tag) throw SourceError(1, "The root must be <" + std::string(tag) + ">");
        return root;
    }

    // `defaults` is a copy, so what a group adds reaches its own sprites and nested groups but not
    // its siblings, and an inner group overrides an outer one. insert leaves existing keys alone,
    // which lets a sprite's own attribute win. Only the sprite itself is filled in, not its
    // layers.
    void ReadGroup(pugi::xml_node group, Attributes defaults, std::vector<ArtElement>& sprites) const {
        for (const pugi::xml_attribute attribute : group.attributes())
            defaults[attribute.name()] = attribute.value();
        for (const pugi::xml_node child : group.children()) {
            if (child.name() == std::string_view("Group")) {
                ReadGroup(child, defaults, sprites);
                continue;
            }
            ArtElement& sprite = sprites.emplace_back(Read(child));
            sprite.attributes.insert(defaults.begin(), defaults.end());
            if (sprite.Text("name").empty() || base::Contains(sprite.Text("name"), "/"))
                sprite.Fail("A sprite needs a plain name");
        }
    }

    static std::string Inside(pugi::xml_node node) {
        std::ostringstream markup;
        for (const pugi::xml_node child : node.children())
            child.print(markup, "", pugi::format_raw);
        return markup.str();
    }

private:
    int LineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::count(
                       m_xml.begin(), m_xml.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_xml)), '\n'));
    }

    ArtElement Read(pugi::xml_node node) const {
        ArtElement element{.tag = node.name(), .line = LineAt(node.offset_debug())};
        const auto own = kOwnAttributes.find(element.tag);
        if (own == kOwnAttributes.end()) element.Fail("<" + element.tag + "> is no kind of sprite");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (!Lists(kCommon, attribute.name()) && !Lists(own->second, attribute.name()))
                element.Fail("<" + element.tag + "> has no attribute \"" + attribute.name() + "\"");
            element.attributes[attribute.name()] = attribute.value();
        }
        // The children of an Svg are shapes, not sprites, so they are kept as text instead of
        // going through Read.
        if (element.tag == "Svg")
            element.markup = Inside(node);
        else if (element.tag != "Compose" && node.first_child())
            element.Fail("<" + element.tag + "> takes no children");
        else
            for (const pugi::xml_node child : node.children())
                element.layers.push_back(Read(child));
        return element;
    }

    const std::string& m_xml;
    pugi::xml_document m_document;
};

} // namespace

std::vector<ArtElement> ArtElement::ParseList(const std::string& xml, const std::string& defaultCollection) {
    const Document document(xml);
    std::vector<ArtElement> sprites;
    document.ReadGroup(document.Root("Sprites"), {{"collection", defaultCollection}}, sprites);
    return sprites;
}

ArtElement ArtElement::ParseSvgFile(const std::string& xml) {
    const Document document(xml);
    const pugi::xml_node root = document.Root("svg");
    ArtElement element{.tag = "Svg", .line = 1};
    // What else the root says (a fill, a stroke) its children inherit.
    pugi::xml_document wrapper;
    // The root is renamed to a group inside a wrapper, so that Inside prints it with its
    // attributes and not just its children.
    pugi::xml_node group = wrapper.append_copy(root);
    group.set_name("g");
    element.markup = Document::Inside(wrapper);
    for (const char* name : {"viewBox", "pivot", "border", "density"})
        if (root.attribute(name)) element.attributes[name] = root.attribute(name).value();

    // An absent attribute reads as 0, so if either side is missing both come from the viewBox: "0
    // 0 24 16" gives 24 x 16.
    base::Vec2 size{root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (size.x <= 0 || size.y <= 0) {
        if (!element.Has("viewBox")) element.Fail("The picture needs a width and a height, or a viewBox");
        const std::vector<float> box = element.Numbers("viewBox", 4);
        size = {box[2], box[3]};
    }
    element.attributes["size"] = std::to_string(size.x) + " " + std::to_string(size.y);
    return element;
}

std::string ArtElement::Text(const std::string& name) const {
    return Has(name) ? attributes.at(name) : std::string();
}

// The fallback stands in for an absent attribute only; one that is present but unreadable fails.
float ArtElement::Number(const std::string& name, float fallback) const {
    return Has(name) ? Numbers(name, 1)[0] : fallback;
}

std::vector<float> ArtElement::Numbers(const std::string& name, std::size_t count) const {
    std::vector<float> numbers;
    for (const std::string& word : base::Tokens(Text(name), " ,")) {
        const std::optional<float> number = base::ParseFloat(word);
        // The comparison is negated so that NaN, which compares false with everything, is refused
        // too.
        if (!number || !(std::abs(*number) <= 4096)) Fail(name + ": \"" + word + "\" is not a number up to 4096");
        numbers.push_back(*number);
    }
    // The cast makes a copy, because assign must not be given a reference into the vector it
    // overwrites. With a count of 2, "64" becomes 64 and 64; an empty value yields no numbers and
    // fails below.
    if (numbers.size() == 1) numbers.assign(count, float(numbers[0]));
    if (numbers.size() != count) Fail(name + " takes " + std::to_string(count) + " numbers");
    return numbers;
}

std::optional<base::Vec2> ArtElement::Pair(const std::string& name) const {
    if (!Has(name)) return std::nullopt;
    const std::vector<float> numbers = Numbers(name, 2);
    return base::Vec2(numbers[0], numbers[1]);
}

base::Color ArtElement::Color(const std::string& name, base::Color fallback) const {
    if (!Has(name)) return fallback;
    const std::optional<base::Color> color = base::Color::Parse(Text(name));
    if (!color) Fail(name + ": \"" + Text(name) + "\" is not a colour");
    return *color;
}

void ArtElement::Fail(const std::string& message) const {
    throw SourceError(line, message);
}

} // namespace pack
