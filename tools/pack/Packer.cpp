/*
 * Lists the sources, runs a stage's callback over them, and gathers assets, tables and error texts
 * in memory. A callback makes bytes and hands them to AddAsset, which derives the path, refuses a
 * name that is taken, and fills both the asset map and the index by name that HasSprite searches.
 * Faults of a single source become entries in the error list and do not end the run, so success
 * shows only in that list being empty.
 */
#include "tools/pack/Packer.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "tools/pack/AssetNames.h"

#include <algorithm>
#include <fmt/format.h>

namespace pack {

namespace fs = std::filesystem;

std::string Source::Stem() const {
    return fs::path(name).stem().string();
}

std::string Source::Read() const {
    std::optional<std::string> bytes = base::ReadFile(file);
    if (!bytes) throw SourceError(0, "cannot be read");
    return *std::move(bytes);
}

Packer::Packer(fs::path contentFolder, fs::path cacheFolder)
    : m_contentFolder(std::move(contentFolder)), m_cacheFolder(std::move(cacheFolder)) {}

std::vector<Source> Packer::Sources(std::string_view folder, std::string_view extension) const {
    std::vector<Source> sources;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(m_contentFolder / folder, absent)) {
        const fs::path& file = entry.path();
        const bool hidden = file.filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || file.extension() == extension))
            sources.push_back({file, file.lexically_relative(m_contentFolder).generic_string()});
    }
    // Directory order is unspecified. Sorting fixes which of two clashing sources is added first,
    // and the order of the errors.
    std::ranges::sort(sources, {}, &Source::name);
    return sources;
}

void Packer::ForEach(std::string_view folder, std::string_view extension,
                     const std::function<void(const Source&)>& pack) {
    for (const Source& source : Sources(folder, extension)) {
        try {
            pack(source);
        } catch (const SourceError& error) {
            Error(source.file, error.line, error.what());
        } catch (const std::exception& error) {
            Error(source.file, 0, error.what());
        }
    }
}

std::string Packer::Cached(std::string_view inputs, const std::function<std::string()>& make) {
    // The hash of the inputs is the file name, so changed inputs miss the cache and an old result
    // stays beside the new one. If `make` throws, nothing is stored.
    const fs::path file = m_cacheFolder / base::ToHex(base::Sha256(inputs));
    if (std::optional<std::string> kept = base::ReadFile(file)) return *std::move(kept);
    std::string made = make();
    base::WriteFile(file, made);
    return made;
}

void Packer::AddAsset(const Source& source, std::string bytes) {
    const std::optional<AssetName> asset = AssetNameOf(source.name);
    if (!asset) return Error(source.file, 0, "no kind of asset lives in this folder");

    const std::string name = source.Stem();
    // This covers "Atlas" and "NoAtlas", which share one space of names: art/ui/Item/coin.svg and
    // art/coin.svg clash although their paths differ. Other kinds clash only within themselves,
    // and an asset without a kind only on its full path.
    const bool isSprite = asset->kind.ends_with("Atlas");
    const bool nameTaken = isSprite ? HasSprite(name) : !asset->kind.empty() && m_names[asset->kind].contains(name);
    if (nameTaken || m_assets.contains(asset->path))
        return Error(source.file, 0, fmt::format("another asset of this kind is named '{}' already", name));
    if (!asset->kind.empty()) m_names[asset->kind][name] = asset->path;
    m_assets[asset->path] = std::move(bytes);
}

void Packer::AddAsset(const std::string& logicalPath, std::string bytes) {
    // emplace leaves the first asset in place when the path is taken.
    if (!m_assets.emplace(logicalPath, std::move(bytes)).second) Error(logicalPath, 0, "is made twice");
}

void Packer::AddTable(const std::string& name, std::string bytes) {
    // Unlike an asset, a table added again under one name replaces the earlier one without an
    // error.
    m_tables[name] = std::move(bytes);
}

bool Packer::HasSprite(std::string_view name) const {
    return std::ranges::any_of(m_names, [&](const auto& kind) {
        return kind.first.ends_with("Atlas") && kind.second.contains(std::string(name));
    });
}

void Packer::Error(const fs::path& file, int line, std::string_view message) {
    m_errors.push_back(fmt::format("{}:{}: {}", file.string(), std::max(line, 1), message));
}

} // namespace pack
