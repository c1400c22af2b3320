// What the game will read in a pack, tried before the pack takes the place of the installed one, so that a pack that
// the game cannot read is never installed. Each kind of file has one reader, the one that the game itself reads it
// with or its check of the same bounds, added in one call by the layer that knows it; the engine's kinds (layouts,
// animations, the headers of pictures and sounds) are there from the start. Files of no kind are not read.
//
// Most readers run on a thread of their own. Layouts are built, as a form is when it opens, against the classes that
// this client registered, and nodes and components are the main thread's: they are read there, by PackBuild, a slice
// of them a frame, once the rest of the pack has passed.
#pragma once

#include "framework/resource/Archive.h"

#include "base/MappedFile.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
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
    // with no Context: it may use its arguments and what it holds by value, and logs nothing. (The engine's reader of
    // layouts alone runs on the main thread, through PackBuild.)
    using Reader = std::function<void(const std::string& path, std::string_view bytes)>;

    // `reader` reads the files whose paths end in `extension` and, where one extension has several uses, contain
    // `folder`, as with engine::Assets::AddLoader; the latest match wins.
    static void Add(std::string extension, Reader reader, std::string folder = {});
    // The readers as they are now, to take to another thread.
    static PackCheck Current();

    // Reads the pack where it lies on the disk, a file at a time, with the readers that run on any thread: what a
    // reader does not look at, such as a picture's pixels, is never brought into memory, and what it does is let go
    // before the next. Throws PackRefused at the first file that does not read, or if the pack is no archive.
    void Run(const std::filesystem::path& pack) const;

private:
    struct Entry {
        std::string extension;
        std::string folder;
        Reader read;
        bool onMainThread = false;
    };
    friend struct PackCheckState;
    friend class PackBuild;

    const Entry* ReaderOf(std::string_view path) const;

    std::vector<Entry> m_readers; // The latest first.
};

// The rest of a pack's check, which the main thread does once Run has passed, in steps that a frame can afford.
class PackBuild {
public:
    // How long a step reads, at least one file: a frame's share, as the texture cache has one of pixels, so that the
    // check takes as few frames as its work needs, however small or large its files, and holds none up for long.
    static constexpr std::chrono::milliseconds kTimePerStep{20};

    PackBuild(PackCheck check, std::filesystem::path pack, std::chrono::nanoseconds timePerStep = kTimePerStep);
    PackBuild(const PackBuild&) = delete;
    PackBuild& operator=(const PackBuild&) = delete;

    // Reads the next files with the readers of the main thread; answers true once every file is read. Throws
    // PackRefused as Run does, at the first file that does not read.
    bool Step();

private:
    PackCheck m_check;
    std::filesystem::path m_pack;
    std::optional<base::MappedFile> m_file;
    MappedArchive m_files;
    MappedArchive::const_iterator m_next;
    std::chrono::nanoseconds m_timePerStep;
};

} // namespace framework
