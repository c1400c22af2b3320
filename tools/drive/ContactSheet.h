// A picture of many sprites side by side with their names, for whoever is drawing them.
#pragma once

#include <filesystem>
#include <string_view>

namespace drive {

// Writes the current client's sprites whose logical path holds `filter` as one PNG, and answers how many there were.
int WriteContactSheet(const std::filesystem::path& file, std::string_view filter);

} // namespace drive
