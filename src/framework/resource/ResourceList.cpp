/*
 * Reads and writes the pack list as JSON, and builds the file names of lists and packs around hash
 * codes.
 */
#include "framework/resource/ResourceList.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"

#include <fmt/format.h>

namespace framework {

std::int32_t HashCodeOf(std::string_view bytes) {
    // The upper half of the CRC range turns negative: 0xFFFFFFFF becomes -1.
    return static_cast<std::int32_t>(base::Crc32(bytes));
}

std::string PackInfo::LocalName() const {
    // A negative hash keeps its sign: "ui" with -5 gives "Packs/ui.-5.pack".
    return fmt::format("{}/{}.{}.pack", ResourceList::kPackFolder, Name, HashCode);
}

std::string PackInfo::RemoteName() const {
    return LocalName() + ".z";
}

std::string ResourceList::RemoteName(int hashCode) {
    return fmt::format("ResourceList.{}.json.z", hashCode);
}

ResourceList ResourceList::Parse(std::string_view text) {
    auto list = base::FromJson<ResourceList>(base::ExpectObject(base::ParseJson(text)));
    // LocalName puts the name into a path as it stands, so even "a/b" is refused, and one such
    // name rejects the whole list.
    for (const PackInfo& pack : list.Packs)
        if (!base::IsSafeRelativePath(pack.Name) || pack.Name.find('/') != std::string::npos)
            throw std::runtime_error(fmt::format("The pack name '{}' is not a plain file name.", pack.Name));
    return list;
}

std::string ResourceList::Write() const {
    return base::WriteJson(base::ToJson(*this));
}

} // namespace framework
