#include "startup/update/AssemblyInfo.h"

#include "base/Math.h"
#include "framework/net/DownloadComponent.h"
#include "startup/update/FileUtils.h"

namespace startup {

int64_t AssemblyInfo::DownloadLength() const {
    constexpr int64_t kTebibyte = int64_t{1} << 40; // No list can make the sum overflow.
    return base::Clamp(CompressedLength, 1, kTebibyte);
}

// A list that gives no length for a module bounds it as an unlisted download.
int64_t AssemblyInfo::LongestDownload() const {
    return CompressedLength > 0 ? DownloadLength() : framework::DownloadComponent::kUnlistedLength;
}

// Stored modules are unpacked no further than their listed length, or than an unlisted download may be long.
std::size_t AssemblyInfo::LongestModule() const {
    return static_cast<std::size_t>(Length > 0 ? Length : framework::DownloadComponent::kUnlistedLength);
}

std::string AssemblyInfo::HashedPath() const {
    return FileUtils::Combine({PathRoot, Name + "." + std::to_string(HashCode) + Extension});
}

std::string AssemblyInfo::PlainPath() const {
    return FileUtils::Combine({PathRoot, Name + Extension});
}

bool AssembliesComparer::operator()(const std::shared_ptr<VersionedFile>& a,
                                    const std::shared_ptr<VersionedFile>& b) const {
    const auto* first = dynamic_cast<const AssemblyInfo*>(a.get());
    const auto* second = dynamic_cast<const AssemblyInfo*>(b.get());
    return first && second && first->Name == second->Name && first->HashCode == second->HashCode;
}

} // namespace startup
