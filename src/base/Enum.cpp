/*
 * Finds the text for an enum value; where members share a value, the first one declared wins.
 */
#include "base/Enum.h"

namespace base {

std::string detail::EnumText(std::span<const EnumMember> members, int value, bool preferDescription) {
    for (const EnumMember& member : members) {
        if (member.value != value) continue;
        return std::string(preferDescription && member.description ? member.description : member.name);
    }
    return std::to_string(value);
}

} // namespace base
