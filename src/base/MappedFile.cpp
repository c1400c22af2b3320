#include "base/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status{};
    const auto size = fstat(descriptor, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (data == MAP_FAILED) return std::nullopt;

    MappedFile file;
    file.m_data = {static_cast<char*>(data), [size](char* mapped) { munmap(mapped, size); }};
    file.m_size = size;
    return file;
}

void MappedFile::Trim() const {
    madvise(m_data.get(), m_size, MADV_DONTNEED);
}

} // namespace base
