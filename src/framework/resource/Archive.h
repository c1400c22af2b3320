// Named files in one block of bytes: the format of packs, bundles and file systems.
//
// "VPAK", a count, then for each file its name and its bytes, each led by its length. Numbers are 32-bit little-endian.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace framework {

using Archive = std::map<std::string, std::string>;
using ArchiveView = std::map<std::string_view, std::string_view>;

std::string WriteArchive(const Archive& files);
// Throws if the bytes are not a whole archive.
Archive ReadArchive(std::string_view bytes);
// The same without copying: names and files point into `bytes`.
ArchiveView ViewArchive(std::string_view bytes);

} // namespace framework
