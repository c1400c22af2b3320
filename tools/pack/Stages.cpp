/*
 * Runs the stages of the pack in the order of their dependencies, all on one shared Packer, and
 * holds the stages for plain files and for indexes. Plain files are copied as they are, JSON after
 * a syntax check. The index stage reads the names that the others registered, so it has to run
 * last: a name added after it would be missing from its table.
 */
#include "tools/pack/Stages.h"

#include "base/Json.h"
#include "engine/asset/Assets.h"
#include "tools/pack/AssetNames.h"
#include "tools/pack/Packer.h"

namespace pack {
namespace {

std::string CheckedJson(std::string text) {
    try {
        std::ignore = base::Json::parse(text);
    } catch (const base::Json::parse_error& error) {
        const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
        throw SourceError(1 + static_cast<int>(std::ranges::count(before, '\n')), error.what());
    }
    return text;
}

std::string CollectionPath(std::string_view collection) {
    return kBusinessAssets + "UI/UIArt/AtlasCollection/" + std::string(collection) + ".asset";
}

// The folder of art/ui/ that the sprite lies in.
std::string CollectionOf(const std::string& spritePath) {
    // The path must start with kUiSprites. What follows, as "Item/coin.png", gives "Item".
    const std::string below = spritePath.substr(kUiSprites.size());
    return below.substr(0, below.find('/'));
}

} // namespace

void PackPlainFiles(Packer& packer) {
    for (const char* folder : {"settings", "materials", "fonts"})
        packer.ForEach(folder, ".json", [&](const Source& json) { packer.AddAsset(json, CheckedJson(json.Read())); });
    packer.ForEach("texts", ".txt", [&](const Source& text) { packer.AddAsset(text, text.Read()); });
}

void PackIndexes(Packer& packer) {
    nlohmann::json table = nlohmann::json::object();
    Packer::Files collections;
    for (const auto& [kind, paths] : packer.Names())
        for (const auto& [name, path] : paths) {
            nlohmann::json& entry = table[kind][name] = {{"SpriteName", name}, {"ResPath", path}};
            // An exact match, so "NoAtlas" pictures are listed in the table but join no
            // collection.
            if (kind != "Atlas") continue;
            entry["SpriteCollectionPath"] = CollectionPath(CollectionOf(path));
            // One path a line, in the sorted order of the names, so equal input gives equal text.
            collections[CollectionOf(path)] += path + "\n";
        }
    // The game asks for this one collection in lower case, and for its sprites with a capital.
    if (collections.contains("Icon")) collections["icon"] += collections["Icon"];

    for (const auto& [name, sprites] : collections)
        packer.AddAsset(CollectionPath(name), sprites);
    packer.AddAsset(engine::kNameTablePath, table.dump());
}

void RunStages(Packer& packer) {
    // Art comes before whatever names sprites, so that those names can be checked.
    PackPlainFiles(packer);
    PackSounds(packer);
    PackArt(packer);

    PackAnimations(packer);
    PackLayouts(packer);
    PackTables(packer);
    PackIndexes(packer);
}

} // namespace pack
