/*
 * Pairs the row's name and value columns through ConfigUtil and files each pair by plain
 * assignment, so a repeat overwrites instead of failing.
 */
#include "config/table/AttributeMap.h"

#include "config/ConfigUtil.h"

namespace config {

AttributeMap GatherAttributes(const ConfigRowBase& row) {
    AttributeMap attributes;
    for (const auto& [name, value] :
         ConfigUtil::GetTuples<std::string, float>(row, PropertyName::AttributeName, PropertyName::AttributeValue))
        attributes[name] = value;
    return attributes;
}

} // namespace config
