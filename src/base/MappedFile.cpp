/*
 * Maps a whole file read-only and hands out copies of its parts. The mapping and its descriptor
 * share one lifetime, held by a shared pointer, because copying reads through the descriptor and
 * turns to the mapping when that fails.
 */
#include "base/MappedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status{};
    // A failed fstat counts as size 0. mmap refuses a zero length, so that case and an empty file
    // both leave through the MAP_FAILED branch.
    const auto size = fstat(descriptor, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (data == MAP_FAILED) {
        close(descriptor);
        return std::nullopt;
    }

    MappedFile file;
    file.m_data = {static_cast<char*>(data), [size, descriptor](char* mapped) {
                       munmap(mapped, size);
                       close(descriptor);
                   }};
    file.m_size = size;
    file.m_descriptor = descriptor;
    return file;
}

std::string MappedFile::Copy(std::string_view part) const {
    std::string copy;
    CopyInto(part, copy);
    return copy;
}

void MappedFile::CopyInto(std::string_view part, std::string& copy) const {
    copy.resize(part.size());
    // The mapping starts at file offset 0, so a part 4096 bytes into it is read from offset 4096.
    auto offset = static_cast<off_t>(part.data() - m_data.get());
    for (std::size_t done = 0; done < copy.size();) {
        const ssize_t got = pread(m_descriptor, copy.data() + done, copy.size() - done, offset);
        if (got <= 0) {
            // An interrupted read is retried. End of file or another error keeps the `done` bytes
            // already read.
            if (got < 0 && errno == EINTR) continue;
            // Through the mapping after all.
            copy.replace(done, std::string::npos, part.substr(done));
            break;
        }
        done += static_cast<std::size_t>(got);
        offset += got;
    }
}

void MappedFile::Trim() const {
    madvise(m_data.get(), m_size, MADV_DONTNEED);
}

} // namespace base
