/*
 * Parses layout XML into LayoutElement trees and prints them back. Parse checks the size, lets
 * pugixml read the text, has CheckShape measure the tree and only then lets Reader build elements
 * by recursion. Reader turns byte offsets into line numbers, so that each element knows where it
 * was written. Print stores that place in a reserved attribute, which the next Parse takes out
 * again. The rest looks up and changes attributes, derives node names and joins faults into one
 * message.
 */
#include "engine/layout/LayoutElement.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fmt/core.h>
#include <sstream>

namespace engine {
namespace {

// Carries `where` through Print and Parse. The name is reserved: Read removes it from the
// attributes and uses its value as the element's place.
constexpr const char* kWhereAttribute = "_";

class Reader {
public:
    // Notes the offset of every line break once, so that Where can search them instead of counting
    // again.
    Reader(std::string_view xml, std::string_view fileName) : m_fileName(fileName) {
        for (size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1))
            m_lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }

    std::string Where(ptrdiff_t offset) const {
        return m_fileName + ":" + std::to_string(std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin() + 1);
    }

    LayoutElement Read(pugi::xml_node source) const {
        LayoutElement element{source.name(), Where(source.offset_debug()), {}, {}};
        for (const pugi::xml_attribute attribute : source.attributes()) {
            // pugixml accepts a repeated attribute, so it has to be caught here.
            if (element.Find(attribute.name()))
                throw LayoutError(element.where, std::string("'") + attribute.name() + "' is given twice");
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        // A printed element keeps the place it first came from, not its line in the printed text.
        if (element.Find(kWhereAttribute)) element.where = element.Take(kWhereAttribute);
        for (const pugi::xml_node child : source.children()) {
            if (child.type() == pugi::node_element)
                element.children.push_back(Read(child));
            else
                element.Set("text", Unfold(child.value()));
        }
        return element;
    }

private:
    // Text between tags may be folded over several indented lines.
    static std::string Unfold(const char* text) {
        std::istringstream words(text);
        std::string result;
        for (std::string word; words >> word;)
            result += (result.empty() || result.ends_with("\\n") ? "" : " ") + word;
        return result;
    }

    std::string m_fileName;
    std::vector<ptrdiff_t> m_lineEnds;
};

// Walks the parsed tree in document order without recursion, so that one too deep or too large is refused before
// anything that recurses over it is built.
void CheckShape(pugi::xml_node root, const Reader& reader) {
    int elements = 0;
    // The root counts as level 1. Depth also rises for text nodes, but only elements are checked
    // against the limit.
    int depth = 1;
    for (pugi::xml_node node = root; node;) {
        if (node.type() == pugi::node_element) {
            // Counted before comparing: element 1000 passes, element 1001 is refused.
            if (++elements > LayoutElement::kMaxElements)
                throw LayoutError(
                    reader.Where(node.offset_debug()),
                    fmt::format("more than the {} elements that a layout may have", LayoutElement::kMaxElements));
            if (depth > LayoutElement::kMaxDepth)
                throw LayoutError(reader.Where(node.offset_debug()),
                                  fmt::format("elements nested deeper than the {} levels that a layout may have",
                                              LayoutElement::kMaxDepth));
        }
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // Climbs until a node has a next sibling, taking one level off per step. Stopping at the
        // root keeps the walk inside its tree and ends it.
        for (; node != root && !node.next_sibling(); --depth)
            node = node.parent();
        node = node == root ? pugi::xml_node() : node.next_sibling();
    }
}

void Write(const LayoutElement& element, pugi::xml_node parent) {
    pugi::xml_node target = parent.append_child(element.tag.c_str());
    for (const auto& [name, value] : element.attributes)
        target.append_attribute(name.c_str()) = value.c_str();
    target.append_attribute(kWhereAttribute) = element.where.c_str();
    for (const LayoutElement& child : element.children)
        Write(child, target);
}

std::string Describe(const std::vector<LayoutError::Fault>& faults) {
    std::string text;
    for (const auto& [where, message] : faults)
        text += (text.empty() ? "" : "\n") + where + ": " + message;
    return text;
}

} // namespace

LayoutElement LayoutElement::Parse(std::string_view xml, std::string_view fileName) {
    if (xml.size() > kMaxBytes)
        throw LayoutError(std::string(fileName) + ":1",
                          fmt::format("{} bytes, more than the {} that a layout may have", xml.size(), kMaxBytes));
    const Reader reader(xml, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // pugixml also reports a document without any element as an error, so the root below exists.
    if (!result) throw LayoutError(reader.Where(result.offset), result.description());
    const pugi::xml_node root = document.document_element();
    if (const pugi::xml_node second = root.next_sibling())
        throw LayoutError(reader.Where(second.offset_debug()), "a layout has one root element");
    // Must come before Read, which recurses as deep as the tree goes.
    CheckShape(root, reader);
    return reader.Read(root);
}

std::string LayoutElement::Print() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream text;
    // The indentation does no harm when read back, because parse_default discards text that is
    // only blanks.
    document.save(text, " ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

// The pointer leads into `attributes` and holds only until they are changed. Null means absent,
// which Get and Take do not tell from empty.
const std::string* LayoutElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::string LayoutElement::Get(std::string_view name) const {
    const std::string* value = Find(name);
    return value ? *value : std::string();
}

std::string LayoutElement::Take(std::string_view name) {
    std::string value = Get(name);
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

void LayoutElement::Set(const std::string& name, std::string value) {
    const std::string earlier = Take(name);
    // With class "a", setting "b" gives "a b". Take has already removed the old entry, so one
    // remains.
    if (!earlier.empty() && (name == "class" || name == "bind")) value = earlier + " " + value;
    attributes.push_back({name, std::move(value)});
}

std::string LayoutElement::NodeName() const {
    if (const std::string* name = Find("name")) return *name;
    if (const std::vector<std::string> fields = SplitWords(Get("bind")); !fields.empty()) {
        // For bind "m_form.m_title" this keeps "m_title", and the name becomes "title". Without a
        // dot, rfind gives npos, and adding 1 wraps to 0, which keeps the whole word.
        const std::string field = fields.front().substr(fields.front().rfind('.') + 1);
        return field.starts_with("m_") ? field.substr(2) : field;
    }
    const std::vector<std::string> classes = SplitWords(Get("class"));
    return classes.empty() ? tag : classes.back();
}

// The base is initialised before the member, so Describe reads the faults before they are moved
// away.
LayoutError::LayoutError(std::vector<Fault> faults) : std::runtime_error(Describe(faults)), faults(std::move(faults)) {}

LayoutError::LayoutError(const std::string& where, const std::string& message)
    : LayoutError(std::vector<Fault>{{where, message}}) {}

std::vector<std::string> SplitWords(std::string_view text) {
    constexpr std::string_view kSeparators = " ,\t\r\n";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        // For the last word `end` is npos. substr cuts the length to what is left, and the next
        // search finds nothing, which ends the loop. Runs of separators give no empty words: "a,
        // b" gives two.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return words;
}

} // namespace engine
