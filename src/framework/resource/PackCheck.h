// What the game will read in a pack, tried before the pack takes the place of the installed one, so that a pack that
// the game cannot read is never installed. Each kind of file has one reader, the one that the game itself reads it
// with or its check of the same bounds, added in one call by the layer that knows it; the engine's kinds (layouts,
// animations, the headers of pictures and sounds) are there from the start. Files of no kind are not read.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// A pack that the game cannot read: the file that it could not, and why.
struct PackRefused : std::runtime_error {
    PackRefused(std::string file, const std::string& reason);
    std::string file;
};

class PackCheck {
public:
    // Throws, saying why, if the game could not read `bytes` as the file at `path`. It runs on a thread of its own,
    // with no Context: it may use its arguments and what it holds by value, and logs nothing.
    using Reader = std::function<void(const std::string& path, std::string_view bytes)>;

    // `reader` reads the files whose paths end in `extension` and, where one extension has several uses, contain
    // `folder`, as with engine::Assets::AddLoader; the latest match wins.
    static void Add(std::string extension, Reader reader, std::string folder = {});
    // The readers as they are now, to take to another thread.
    static PackCheck Current();

    // Reads the pack where it lies on the disk, a file at a time: what a reader does not look at, such as a picture's
    // pixels, is never brought into memory, and what it does is let go before the next. Throws PackRefused at the
    // first file that does not read, or if the pack is no archive.
    void Run(const std::filesystem::path& pack) const;

private:
    struct Entry {
        std::string extension;
        std::string folder;
        Reader read;
    };
    friend struct PackCheckState;

    const Entry* ReaderOf(std::string_view path) const;

    std::vector<Entry> m_readers; // The latest first.
};

} // namespace framework
