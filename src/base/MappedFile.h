// A file's bytes, read from the disk only as they are looked at. The file may be deleted or replaced meanwhile, but
// must not be shortened in place.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace base {

class MappedFile {
public:
    /// Nothing if the file is missing, unreadable or empty.
    static std::optional<MappedFile> Open(const std::filesystem::path& path);

    /// Valid while any copy of this lives.
    [[nodiscard]] std::string_view Bytes() const { return {m_data.get(), m_size}; }
    /// Gives back the memory of what has been read so far. The bytes stay valid.
    void Trim() const;
    /// A copy of `part`, which lies in Bytes(). It is read from the file rather than through the mapping, so that the
    /// pages it lies in do not stay in the process's memory beside the copy.
    [[nodiscard]] std::string Copy(std::string_view part) const;
    /// The same into `into`, whose memory serves again where it is large enough.
    void CopyInto(std::string_view part, std::string& into) const;

private:
    std::shared_ptr<char> m_data;
    std::size_t m_size = 0;
    int m_descriptor = -1;
};

} // namespace base
