// Attribute values by name, in column order, as the battle rows offer them.
#pragma once

#include "base/OrderedMap.h"

#include <string>

namespace config {

class ConfigRowBase;

using AttributeMap = base::OrderedMap<std::string, float>;

// The row's AttributeName/AttributeValue pairs. A name given twice keeps the later value.
AttributeMap GatherAttributes(const ConfigRowBase& row);

} // namespace config
