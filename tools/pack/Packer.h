// What a stage of the pack tool works with: the sources under content/, a place to report faults, a cache for slow
// work, and the collection of finished assets and tables. One Packer lives for one run; Trees.h writes out what it
// holds.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct Source {
    std::filesystem::path file;
    std::string name; // From content/, with forward slashes: "art/ui/Item/coin.svg".

    std::string Stem() const;
    std::string Read() const;
};

// Thrown by a stage to give up on one source. Line 0 stands for the file as a whole.
struct SourceError : std::runtime_error {
    SourceError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

    int line;
};

class Packer {
public:
    using Files = std::map<std::string, std::string>;

    Packer(std::filesystem::path contentFolder, std::filesystem::path cacheFolder);

    const std::filesystem::path& ContentFolder() const { return m_contentFolder; }

    // The files at any depth under content/<folder> with that extension (".svg"; empty for any), sorted by name.
    std::vector<Source> Sources(std::string_view folder, std::string_view extension) const;
    // Calls `pack` for each of them. Whatever it throws is reported against that source, and the others go on.
    void ForEach(std::string_view folder, std::string_view extension, const std::function<void(const Source&)>& pack);

    // The result of `make`, which runs only if no earlier run had the same `inputs`: the source text and whatever else
    // decides the result, including a version to raise when the maker itself changes.
    std::string Cached(std::string_view inputs, const std::function<std::string()>& make);

    // Adds an asset at the logical path that the source's name gives (AssetNames.h). A sheet that yields many assets
    // passes a copy of its Source with the name each would have as a file of its own.
    void AddAsset(const Source& source, std::string bytes);
    // Adds an asset that has no source of its own.
    void AddAsset(const std::string& logicalPath, std::string bytes);
    // `name` has no extension: "tolv_tbitem".
    void AddTable(const std::string& name, std::string bytes);

    // For reference checks in later stages: whether a sprite of that bare name has been added.
    bool HasSprite(std::string_view name) const;

    void Error(const std::filesystem::path& file, int line, std::string_view message);

    const Files& Assets() const { return m_assets; }
    const Files& Tables() const { return m_tables; }
    // Logical paths by bare name, for each kind that is looked up by name ("Atlas", "Prefab"...).
    const std::map<std::string, Files>& Names() const { return m_names; }
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    std::filesystem::path m_contentFolder;
    std::filesystem::path m_cacheFolder;
    Files m_assets;
    Files m_tables;
    std::map<std::string, Files> m_names;
    std::vector<std::string> m_errors;
};

} // namespace pack
