/*
 * Turns the text of layout attributes into values, references and lists. The ReadValue overloads
 * handle plain values, and text they cannot parse ends in Refuse, which throws. Vectors go through
 * ReadNumbers, which reads each word with the float overload. The tables made in FieldType.h call
 * ReadReference, which looks for a node outwards from the origin and binds it through BindToNode,
 * and ReadList, which hands each item to the reader of the item's type.
 */
#include "engine/layout/FieldType.h"

#include "base/Text.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/Registry.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument("'" + std::string(text) + "' is not " + std::string(expected));
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) Refuse(text, expected);
    return *value;
}

} // namespace

// Exact words only: "True" and "1" are refused.
void ReadValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false") Refuse(text, "true or false");
    value = text == "true";
}

void ReadValue(std::string_view text, std::int64_t& value) {
    value = Require(base::ParseInt64(text), text, "a whole number");
}

void ReadValue(std::string_view text, float& value) {
    value = Require(base::ParseFloat(text), text, "a number");
    // Infinity and NaN can come out of a parse too, but are no use as a layout's number.
    if (!std::isfinite(value)) Refuse(text, "a number");
}

void ReadValue(std::string_view text, double& value) {
    value = Require(base::ParseDouble(text), text, "a number");
}

void ReadValue(std::string_view text, std::string& value) {
    // Turns the two characters backslash and n into a line break, since a real one in the file is
    // folded away.
    value = base::Replace(text, "\\n", "\n");
}

void ReadValue(std::string_view text, base::Vec2& value) {
    const std::vector<float> numbers = ReadNumbers(text, {1, 2});
    // With one number, front and back are the same element: "5" gives (5, 5), "3 4" gives (3, 4).
    value = {numbers.front(), numbers.back()};
}

void ReadValue(std::string_view text, base::Vec3& value) {
    const std::vector<float> numbers = ReadNumbers(text, {2, 3});
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void ReadValue(std::string_view text, base::Color& value) {
    value = Require(base::Color::Parse(text), text, "a colour");
}

void ReadValue(std::string_view text, SpritePtr& value) {
    value = Sprites::Get(text);
}

int ReadEnum(std::string_view text, std::span<const base::EnumMember> members) {
    // Names are tried first, in any case; only text that matches none is read as a number.
    for (const base::EnumMember& member : members)
        if (base::EqualsIgnoreCase(member.name, text)) return member.value;
    return Require(base::ParseInt(text), text, "a member of its enum");
}

std::vector<float> ReadNumbers(std::string_view text, std::initializer_list<std::size_t> counts) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text))
        ReadValue(word, numbers.emplace_back());
    if (std::ranges::find(counts, numbers.size()) == counts.end()) Refuse(text, "the right count of numbers");
    return numbers;
}

bool BindToNode(const FieldType& type, void* field, Node& node) {
    const std::vector<Component*>& components = node.Components();
    // The node itself comes first, then its components from the last to the first. A failed bind
    // leaves the field as it was.
    return type.bind(field, node) || std::any_of(components.rbegin(), components.rend(),
                                                 [&](Component* component) { return type.bind(field, *component); });
}

void detail::ReadReference(const FieldType& type, void* field, std::string_view nodeName, Node& origin) {
    const std::size_t slash = nodeName.find('/');
    const std::string_view first = nodeName.substr(0, slash);
    Node* target = first == "." ? &origin : nullptr;
    // Each scope is tried by its own name, then its descendants, before its parent. So a match
    // close to the origin wins over one of the same name further out. For "Panel/Row/Icon" this
    // finds Panel, and Find gets "Row/Icon". With "." the loop does not run.
    for (Node* scope = &origin; scope && !target; scope = scope->Parent())
        target = scope->Name() == first ? scope : scope->FindDescendant(first);
    if (target && slash != std::string_view::npos) target = target->Find(nodeName.substr(slash + 1));

    if (!target) Refuse(nodeName, "the name of a node");
    if (!BindToNode(type, field, *target)) Refuse(nodeName, "a node with " + ShortTypeName(*type.targetType));
}

void detail::ReadList(const FieldType& type, void* field, std::string_view text, Node& origin) {
    // Records, for example, have no `read`, so a list of them cannot come from one attribute.
    if (!type.item->read) Refuse(text, "how this list is filled; see <Add> and template=");
    // The pointer from `append` is used before the next append, which may move the items.
    for (const std::string& item : base::Tokens(text, ","))
        type.item->read(type.append(field), base::Trim(item), origin);
}

} // namespace engine
