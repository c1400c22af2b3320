/*
 * Reads and changes attribute dictionaries by key. The readers all go through FindAttribute and
 * differ in what they make of a missing or fractional value, while the changers work in place and
 * never add a key.
 */
#include "battle/rules/data/Attributes.h"

#include "base/Math.h"

#include <algorithm>
#include <limits>

namespace battle {

std::optional<float> FindAttribute(const AttributeMap& attributes, std::string_view key) {
    // The dictionaries are short, and a scan spares each hit the making and hashing of a string.
    for (const auto& [name, value] : attributes)
        if (name == key) return value;
    return std::nullopt;
}

float AttributeOf(const AttributeMap& attributes, std::string_view key) {
    return FindAttribute(attributes, key).value_or(0);
}

int IntAttributeOf(const AttributeMap& attributes, std::string_view key) {
    return Truncate(AttributeOf(attributes, key));
}

// 2.9 gives 2, -3 gives 0 and 100 gives 64. Positive infinity gives 0, as Truncate turns it into
// the least integer.
int CountAttributeOf(const AttributeMap& attributes, std::string_view key) {
    return std::clamp(IntAttributeOf(attributes, key), 0, kMostAtOnce);
}

float TakeAttribute(AttributeMap& attributes, std::string_view key) {
    const float value = AttributeOf(attributes, key);
    attributes.erase(std::string(key));
    return value;
}

void RaiseAttribute(AttributeMap& attributes, std::string_view key, float share) {
    if (float* value = base::Find(attributes, std::string(key))) *value += *value * share;
}

// A share of 0.25 turns 8 into 6 and one of 1.5 turns it into 0; a negative share changes nothing.
void LowerAttribute(AttributeMap& attributes, std::string_view key, float share) {
    RaiseAttribute(attributes, key, -base::Clamp01(share));
}

int Truncate(float value) {
    return value == std::numeric_limits<float>::infinity() ? std::numeric_limits<int>::min() : base::ToInt(value);
}

} // namespace battle
