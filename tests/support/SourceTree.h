// The checkout that the tests were built from, so that they read its content wherever they are started.
#pragma once

#include <filesystem>

namespace tests {

// The content as it is written, before packing: its theme, layouts and tables.
std::filesystem::path SourceContent();

} // namespace tests
