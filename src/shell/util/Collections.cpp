/*
 * Sums attribute dictionaries entry by entry: MergeValue adds one value, MergeDict repeats that
 * for a whole dictionary, and the unions merge the second argument into a copy of the first.
 */
#include "shell/util/Collections.h"

namespace shell {

void ExtensionDictionary::MergeValue(AttributeDict& target, const std::string& name, float value) {
    target[name] += value;
}

void ExtensionDictionary::MergeDict(AttributeDict& target, const AttributeDict& source) {
    for (const auto& [name, value] : source)
        MergeValue(target, name, value);
}

AttributeDict Util::GetNewUnionDict(const AttributeDict& first, const AttributeDict& second) {
    AttributeDict sum = first;
    ExtensionDictionary::MergeDict(sum, second);
    return sum;
}

// An id found only in the second starts from an empty dictionary.
AttributeDictById Util::GetNewUnionDict(const AttributeDictById& first, const AttributeDictById& second) {
    AttributeDictById sum = first;
    for (const auto& [id, attributes] : second)
        ExtensionDictionary::MergeDict(sum[id], attributes);
    return sum;
}

} // namespace shell
