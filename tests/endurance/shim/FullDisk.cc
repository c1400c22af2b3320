// A disk that fills up, for a client program watched from outside: preloaded into it, this makes the files under one
// folder take no more than a budget of bytes in all, past which a write fails as on a full device, and has the free
// space of that folder's disk told as what is left of a budget of its own. Set by the environment:
//   VORLEK_FULL_DISK_FOLDER  the folder
//   VORLEK_FULL_DISK_BYTES   the bytes that may be written there
//   VORLEK_FULL_DISK_FREE    the bytes said to be free there at first; the same as the budget if not given
#include <dlfcn.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::atomic<long long> written{0};

const char* Folder() {
    static const char* folder = std::getenv("VORLEK_FULL_DISK_FOLDER");
    return folder;
}

long long Setting(const char* name, long long otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoll(value) : otherwise;
}

bool Under(const std::string& path) {
    const char* folder = Folder();
    return folder && *folder && path.compare(0, std::strlen(folder), folder) == 0;
}

bool IsUnder(int fd) {
    if (!Folder()) return false;
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    return length > 0 && Under(std::string(path, static_cast<std::size_t>(length)));
}

// Takes `bytes` of the budget, or answers false, and takes nothing, if they do not fit.
bool Take(long long bytes) {
    const long long budget = Setting("VORLEK_FULL_DISK_BYTES", 0);
    for (long long before = written.load();;)
        if (before + bytes > budget) {
            errno = ENOSPC;
            return false;
        } else if (written.compare_exchange_weak(before, before + bytes)) {
            return true;
        }
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int Tell(const char* path, struct statvfs* buffer, int result) {
    if (result != 0 || !Under(path)) return result;
    const long long free = Setting("VORLEK_FULL_DISK_FREE", Setting("VORLEK_FULL_DISK_BYTES", 0)) - written.load();
    const unsigned long block = buffer->f_frsize ? buffer->f_frsize : 4096;
    buffer->f_bavail = buffer->f_bfree = free > 0 ? static_cast<fsblkcnt_t>(free) / block : 0;
    return result;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* bytes, size_t count) {
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (count > 0 && IsUnder(fd) && !Take(static_cast<long long>(count))) return -1;
    return next(fd, bytes, count);
}

ssize_t writev(int fd, const struct iovec* pieces, int count) {
    static const auto next = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    long long bytes = 0;
    for (int piece = 0; piece < count; ++piece)
        bytes += static_cast<long long>(pieces[piece].iov_len);
    if (bytes > 0 && IsUnder(fd) && !Take(bytes)) return -1;
    return next(fd, pieces, count);
}

int statvfs(const char* path, struct statvfs* buffer) {
    static const auto next = Next<int (*)(const char*, struct statvfs*)>("statvfs");
    return Tell(path, buffer, next(path, buffer));
}

int statvfs64(const char* path, struct statvfs64* buffer) {
    static const auto next = Next<int (*)(const char*, struct statvfs64*)>("statvfs64");
    return Tell(path, reinterpret_cast<struct statvfs*>(buffer), next(path, buffer));
}

} // extern "C"
