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

// The most rows, and the most columns, of the largest bag, every cell of which is made as a run starts and drawn in the
// bag: some three times the content's most, 6.
inline constexpr int kMostBagSide = 16;
// The largest bag's rows and columns, each held to kMostBagSide.
int BagRows();
int BagColumns();

} // namespace battle
