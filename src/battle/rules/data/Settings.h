// The run's tuning constants, by the keys of BasicName. A missing one reads as zero or as empty.
#pragma once

#include "shell/constants/BasicName.h"

#include <string_view>
#include <vector>

namespace battle {

namespace BasicName = shell::BusinessConstants::BasicName;

int IntSetting(std::string_view key);
float FloatSetting(std::string_view key);
// From a JSON array of integers. Any other text is logged and reads as empty.
std::vector<int> ListSetting(std::string_view key);

} // namespace battle
