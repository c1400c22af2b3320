/*
 * Lays out the finished assets, tables and modules as a map from relative path to bytes for the
 * editor, package and server trees, and brings the disk into line with it. The lists in these
 * trees carry lengths and hash codes of other files, so each is built after the bytes it
 * describes. BuildTrees works in memory and writes nothing; WriteTrees then writes what differs
 * and deletes what the map does not hold.
 */
#include "tools/pack/Trees.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Json.h"
#include "framework/resource/Archive.h"
#include "framework/resource/ResourceList.h"

#include <fmt/format.h>

namespace pack {
namespace {

namespace fs = std::filesystem;
using base::Json;
using framework::HashCodeOf;
using Files = Packer::Files;

const std::string kEditor = "editor/";
const std::string kPackage = "package/";
const std::string kServer = "server/Default0/Android/";
// The only group that the launch updates.
constexpr char kGroup[] = "BaseAssets";

int Length(const std::string& bytes) {
    return static_cast<int>(bytes.size());
}

// A version that changes with the content, so that nobody has to remember to raise it.
int VersionOf(std::string_view content) {
    // The mask clears the sign bit, so the version is never negative. It follows the content and
    // need not be higher than the one before.
    return HashCodeOf(content) & 0x7fffffff;
}

// Assets are packed by kind, so that a changed layout does not bring all the art down with it.
std::string PackOf(const std::string& path) {
    const std::string extension = fs::path(path).extension().string();
    if (extension == ".png") return "art";
    if (extension == ".mp3") return "sounds";
    return extension == ".prefab" ? "layouts" : "data";
}

void AddAssets(const Files& assets, Files& out) {
    std::map<std::string, framework::Archive> archives;
    // Each asset goes two ways at once: loose into the editor tree, and into the archive of its
    // pack.
    for (const auto& [path, bytes] : assets)
        out[kEditor + path] = archives[PackOf(path)][path] = bytes;

    framework::ResourceList list;
    for (const auto& [name, archive] : archives) {
        std::string bytes = framework::WriteArchive(archive);
        std::string zipped = base::Compress(bytes);
        // Lengths and hash codes are taken before the bytes are moved away below, and the entry is
        // pushed first because both file names come from it.
        list.Packs.push_back({name, kGroup, Length(bytes), HashCodeOf(bytes), Length(zipped), HashCodeOf(zipped)});
        out[kPackage + list.Packs.back().LocalName()] = std::move(bytes);
        out[kServer + list.Packs.back().RemoteName()] = std::move(zipped);
    }
    // The version is the hash of the list as written before the version is set. The list is then
    // written again with it, so the steps cannot be swapped or merged.
    list.Version = VersionOf(list.Write());

    const std::string text = out[kPackage + list.kLocalName] = list.Write();
    // The server's copy is compressed, but its name is made from the hash of the plain text.
    const std::string zipped = out[kServer + list.RemoteName(HashCodeOf(text))] = base::Compress(text);
    out[kServer + "ResourceVersion.txt"] = base::WriteJson({
        {"ForceUpdateGame", false},
        {"LatestGameVersion", VORLEK_VERSION},
        {"InternalGameVersion", 1},
        {"InternalResourceVersion", list.Version},
        {"GameUpdateUrl", ""},
        {"VersionListLength", Length(text)},
        {"VersionListHashCode", HashCodeOf(text)},
        {"VersionListZipLength", Length(zipped)},
        {"VersionListZipHashCode", HashCodeOf(zipped)},
    });
}

void AddTables(const Files& tables, Files& out) {
    Files folder;
    std::string entries;
    for (const auto& [name, bytes] : tables) {
        // The hash is part of the file name, so a changed table gets a new name.
        folder[fmt::format("Datas/{}.{}.bytes", name, HashCodeOf(bytes))] = bytes;
        // The size is in units of 1024 bytes, rounded up: 1024 bytes give 1, and 1025 give 2.
        entries += fmt::format(R"(  <FileVersion name="{0}.bytes" file="{0}.bytes" hashCode="{1}" size="{2}" )"
                               R"(nameWithoutExtension="{0}" extension=".bytes"/>)"
                               "\n",
                               name, HashCodeOf(bytes), (bytes.size() + 1023) / 1024);
    }
    // The version comes from the entries, which hold each name, hash and size, so it stays the
    // same while the tables do.
    folder["ConfigVersion.xml"] = fmt::format("<Root version=\"{}\">\n{}</Root>\n", VersionOf(entries), entries);

    for (const std::string& tree : {kEditor + "TableTools/GenerateDatas/", kPackage, kServer})
        for (const auto& [name, bytes] : folder)
            out[tree + "TableConfig/" + name] = bytes;
}

// A module file only describes a part of the program; nothing in it is ever run. Those in modules/supplementary/ ship
// end to end as one.
void AddModules(const Packer& packer, Files& out) {
    Files modules;
    Json ranges = Json::array();
    for (const Source& source : packer.Sources("modules", ".json")) {
        const std::string name = source.Stem() + ".dll";
        const bool supplementary = source.name.starts_with("modules/supplementary/");
        std::string& bytes = modules[supplementary ? "Merged.dll" : name];
        // Taken before the append, so it is where this module begins in the merged bytes.
        const int start = Length(bytes);
        bytes += source.Read();
        // EndPosition is inclusive: a first module of 10 bytes spans 0 to 9, and the next starts
        // at 10.
        if (supplementary)
            ranges.push_back({{"Name", name}, {"StartPosition", start}, {"EndPosition", Length(bytes) - 1}});
    }

    Files folder;
    Json records = Json::array();
    for (const auto& [name, bytes] : modules) {
        // The name carries the hash of the plain bytes while the file holds the compressed ones;
        // the record lists both.
        const std::string zipped = folder[fmt::format("{}.{}.bytes", name, HashCodeOf(bytes))] = base::Compress(bytes);
        records.push_back({{"Name", name},
                           {"PathRoot", ""},
                           {"GroupName", kGroup},
                           {"HashCode", HashCodeOf(bytes)},
                           {"Length", Length(bytes)},
                           {"CompressedHashCode", HashCodeOf(zipped)},
                           {"CompressedLength", Length(zipped)}});
    }
    // Two JSON arrays with a line of 21 dashes between them: the records, then the ranges within
    // Merged.dll, which are empty if nothing was merged.
    folder["AssembliesVersion.dat"] =
        fmt::format("{}\n{}\n{}", base::WriteJson(records), std::string(21, '-'), base::WriteJson(ranges));

    for (const std::string& tree : {kPackage, kServer})
        for (const auto& [name, bytes] : folder)
            out[tree + "HotCodeAssemblies/" + name] = bytes;
}

} // namespace

Files BuildTrees(const Packer& packer) {
    Files out;
    AddAssets(packer.Assets(), out);
    AddTables(packer.Tables(), out);
    AddModules(packer, out);
    return out;
}

int WriteTrees(const Files& files, const fs::path& outputFolder) {
    int written = 0;
    for (const auto& [name, bytes] : files) {
        // A file with equal bytes is left alone and not counted. A missing one differs from any
        // bytes, even empty ones, so it is written.
        if (base::ReadFile(outputFolder / name) == bytes) continue;
        base::WriteFile(outputFolder / name, bytes);
        ++written;
    }

    // Paths are gathered first, because removing files during the walk could disturb the iterator.
    std::vector<fs::path> stale;
    // Any file in these trees that the map lacks is deleted, including one put there by hand. The
    // iterator throws if a tree does not exist; BuildTrees puts at least ConfigVersion.xml in
    // each.
    for (const std::string& tree : {kEditor, kPackage, kServer})
        for (const auto& entry : fs::recursive_directory_iterator(outputFolder / tree))
            if (!entry.is_directory() && !files.contains(entry.path().lexically_relative(outputFolder).string()))
                stale.push_back(entry.path());
    for (const fs::path& file : stale)
        fs::remove(file);
    return written;
}

} // namespace pack
