#include "engine/asset/Assets.h"

#include "base/Context.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

struct LoaderEntry {
    std::string extension;
    std::string folder;
    Assets::Loader load;
};

using Paths = std::map<std::string, std::string, std::less<>>;
using Names = std::map<std::string, Paths, std::less<>>;

struct State {
    std::shared_ptr<AssetSource> source;
    std::shared_ptr<AssetSource> shipped;
    std::set<std::string, std::less<>> replaced; // By the shipped copy, each logged once.
    std::function<void(const std::string&, const std::string&)> onReplaced;
    std::vector<LoaderEntry> loaders; // The latest first.
    std::map<std::string, Asset> cache;
    std::optional<Names> names;
    std::vector<std::string> missing;
    int withheld = 0; // Loads, while a Withheld lives.
    std::uint64_t sourceSerial = 0;
};

class FolderSource : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    bool Has(const std::string& path) const override {
        std::error_code error;
        return base::IsSafeRelativePath(path) && std::filesystem::is_regular_file(m_folder / path, error);
    }
    std::optional<std::string> Read(const std::string& path) const override {
        return Has(path) ? base::ReadFile(m_folder / path) : std::nullopt;
    }

private:
    std::filesystem::path m_folder;
};

State& Current() {
    return base::Static<State>();
}

std::optional<std::string> ShippedCopy(const std::string& path) {
    return Current().shipped ? Current().shipped->Read(path) : std::nullopt;
}

// Logged once for each path, at the first refusal that a copy stands in for.
void LogInPlaceOf(const std::string& path, const std::string& why) {
    if (!Current().replaced.contains(path))
        base::Log(base::LogLevel::Warning, "'{}' cannot be read, so the copy that came with the game is used: {}", path,
                  why);
}

// Whoever installed the source is told once of each path of it that was refused, so that it can take the source back.
void TellRefused(const std::string& path, const std::string& why) {
    State& state = Current();
    if (state.replaced.insert(path).second && state.onReplaced) state.onReplaced(path, why);
}

// Made of the copy that shipped, in place of bytes of the source that the loader refused, by throwing `refused` or,
// where that is null, by answering none. With no copy that loads the refusal stands: it is thrown again, or none
// answered. Whoever installed the source is told either way.
Asset InPlaceOfRefused(const std::string& path, const std::string& why, const std::exception_ptr& refused) {
    const auto stands = [&] {
        TellRefused(path, why);
        if (refused) std::rethrow_exception(refused);
        return Asset();
    };
    std::optional<std::string> copy = ShippedCopy(path);
    if (!copy) return stands();
    Asset asset;
    try {
        asset = Assets::Make(path, std::move(*copy));
    } catch (const std::exception&) {
        return stands();
    }
    if (!asset) return stands();
    LogInPlaceOf(path, why);
    TellRefused(path, why);
    return asset;
}

// The paths by kind and name that the table of names holds; throws for a table past its bound, unparsed, and for one
// that is not the JSON that docs/content.md describes.
Names ParseNames(std::string_view json) {
    RefuseLongNameTable(json);
    Names names;
    const base::Json table = base::ParseJson(json);
    for (const auto& [group, entries] : table.items())
        for (const auto& [key, entry] : entries.items())
            names[group][key] = base::MemberOr(entry, "ResPath", std::string());
    return names;
}

// Of the source's table, or of the copy that shipped where that one does not read; none where neither does.
Names LoadNames() {
    const std::string path = kNameTablePath;
    std::string why;
    try {
        return ParseNames(Assets::Read(path).value_or("{}"));
    } catch (const std::exception& error) {
        why = error.what();
    }
    std::optional<Names> names;
    if (const std::optional<std::string> copy = ShippedCopy(path)) {
        try {
            names = ParseNames(*copy);
            LogInPlaceOf(path, why);
        } catch (const std::exception&) {
            // The refusal stands, and there are no names.
        }
    }
    TellRefused(path, why);
    return names.value_or(Names());
}

} // namespace

void RefuseLongNameTable(std::string_view json) {
    if (json.size() > kNameTableMostBytes)
        throw std::length_error(fmt::format("{} bytes, more than the {} that the table of asset names may have",
                                            json.size(), kNameTableMostBytes));
}

Asset Assets::Make(const std::string& path, std::string bytes) {
    for (const LoaderEntry& loader : Current().loaders)
        if (path.ends_with(loader.extension) && base::Contains(path, loader.folder)) return loader.load(path, bytes);
    return std::make_shared<std::string>(std::move(bytes));
}

void Assets::SetSource(std::shared_ptr<AssetSource> source, std::shared_ptr<AssetSource> shipped) {
    Current().source = std::move(source);
    Current().shipped = std::move(shipped);
    Current().cache.clear();
    Current().names.reset();
    ++Current().sourceSerial;
}

std::uint64_t Assets::SourceSerial() {
    return Current().sourceSerial;
}

void Assets::OnReplaced(std::function<void(const std::string& path, const std::string& why)> told) {
    Current().onReplaced = std::move(told);
}

std::shared_ptr<AssetSource> Assets::Folder(std::string folder) {
    return std::make_shared<FolderSource>(std::move(folder));
}

void Assets::AddLoader(std::string extension, Loader loader, std::string folder) {
    auto& loaders = Current().loaders;
    loaders.insert(loaders.begin(), {std::move(extension), std::move(folder), std::move(loader)});
}

bool Assets::Has(const std::string& path) {
    return Current().source && Current().source->Has(path);
}

std::optional<std::string> Assets::Read(const std::string& path) {
    return Current().source ? Current().source->Read(path) : std::nullopt;
}

Asset Assets::Load(const std::string& path) {
    auto& cache = Current().cache;
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    if (Current().withheld > 0) return {};
    std::optional<std::string> bytes = Read(path);
    if (!bytes) {
        NoteMissing(path);
        return {};
    }
    Asset asset;
    std::exception_ptr refused;
    std::string why = "it cannot be made of its bytes";
    try {
        asset = Make(path, std::move(*bytes));
    } catch (const std::exception& error) {
        refused = std::current_exception();
        why = error.what();
    }
    if (!asset) asset = InPlaceOfRefused(path, why, refused);
    if (asset) cache[path] = asset;
    return asset;
}

Assets::Withheld::Withheld() {
    ++Current().withheld;
}

Assets::Withheld::~Withheld() {
    --Current().withheld;
}

std::string Assets::PathOf(std::string_view kind, std::string_view name) {
    auto& names = Current().names;
    if (!names) names = LoadNames();
    const auto group = names->find(kind);
    if (group == names->end()) return {};
    const auto entry = group->second.find(name);
    return entry == group->second.end() ? std::string() : entry->second;
}

std::string Assets::PathOfSprite(std::string_view name) {
    const std::string path = PathOf("Atlas", name);
    return path.empty() ? PathOf("NoAtlas", name) : path;
}

void Assets::Unload(const Asset& asset) {
    if (asset.Holders() <= 2) std::erase_if(Current().cache, [&](const auto& entry) { return entry.second == asset; });
}

void Assets::UnloadUnused() {
    // One asset may be all that holds another.
    while (std::erase_if(Current().cache, [](const auto& entry) { return entry.second.Holders() == 1; }) > 0) {
    }
}

const std::vector<std::string>& Assets::Missing() {
    return Current().missing;
}

void Assets::NoteMissing(std::string_view name) {
    if (Current().withheld > 0) return;
    auto& missing = Current().missing;
    if (std::ranges::find(missing, name) == missing.end()) missing.emplace_back(name);
}

} // namespace engine
