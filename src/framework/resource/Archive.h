// Named files in one block of bytes: the format of packs, bundles and file systems.
//
// "VPAK", a count, then for each file its name and its bytes, each led by its length. Numbers are 32-bit little-endian.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace base {
class MappedFile;
}

namespace framework {

using Archive = std::map<std::string, std::string>;
using ArchiveView = std::map<std::string_view, std::string_view>;

std::string WriteArchive(const Archive& files);
// Throws if the bytes are not a whole archive.
Archive ReadArchive(std::string_view bytes);
// The same without copying: names and files point into `bytes`.
ArchiveView ViewArchive(std::string_view bytes);

// A mapped archive's files, found from its heads read out of the file rather than through the mapping, so that none of
// the mapping's pages is brought in to tell where the files lie: a page brought in may bring a large part of the file
// with it. The names are copies; the files point into the mapping.
using MappedArchive = std::map<std::string, std::string_view, std::less<>>;
// Throws if the file is not a whole archive.
MappedArchive ViewArchive(const base::MappedFile& file);

} // namespace framework
