// The list of packs that make up one version of the content. The pack tool writes it and the client reads it.
#pragma once

#include "base/Fields.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// CRC-32 the way every version list writes it: signed.
std::int32_t HashCodeOf(std::string_view bytes);

struct PackInfo {
    std::string Name;
    std::string Group;
    int Length = 0;
    int HashCode = 0;
    int ZipLength = 0;
    int ZipHashCode = 0;

    // Below the read-only or read-write path, and below the server's address. The hash is in the name, so a new
    // version never overwrites the one in use.
    std::string LocalName() const;
    std::string RemoteName() const;

    VORLEK_FIELDS(Name, Group, Length, HashCode, ZipLength, ZipHashCode);
};

struct ResourceList {
    static constexpr char kLocalName[] = "ResourceList.json";
    static constexpr char kPackFolder[] = "Packs";

    int Version = 0;
    std::vector<PackInfo> Packs;

    static std::string RemoteName(int hashCode);
    // Throws if the text is no such list, or names a pack that would lie outside the pack folder.
    static ResourceList Parse(std::string_view text);
    std::string Write() const;

    VORLEK_FIELDS(Version, Packs);
};

} // namespace framework
