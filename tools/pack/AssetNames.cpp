/*
 * Maps the name of a source to its logical path and its lookup group, by matching the start of the
 * name against a fixed table. The matched folder gives way to the rule's prefix, what lies below
 * it is kept, and the extension is replaced. Only the name counts; no file is opened.
 */
#include "tools/pack/AssetNames.h"

#include "base/Text.h"

#include <filesystem>

namespace pack {
namespace {

struct Rule {
    std::string_view folder;
    std::string prefix;
    std::string_view extension;
    std::string kind = {};
    bool isForm = false; // A form lies in a folder named after it, wherever its source is.
};

// The first rule whose folder holds the source applies.
const Rule kRules[] = {
    {"layouts/forms/base/", kBaseAssets + "UI/UIForms/", ".prefab", "", true},
    {"layouts/forms/", kBusinessAssets + "UI/UIForms/", ".prefab", "", true},
    {"layouts/prefabs/", kBusinessAssets + "UI/UIPrefabs/", ".prefab", "Prefab"},
    {"layouts/scene/", kBaseAssets + "GF/", ".prefab"},
    {"layouts/", "Layouts/", ".xml"},
    {"entities/", kBusinessAssets + "EntityPrefabs/", ".prefab", "Prefab"},
    {"art/ui/", kUiSprites, ".png", "Atlas"},
    {"art/", kBusinessAssets + "UI/UIArt/Texture/", ".png", "NoAtlas"},
    {"animations/skeletons/", kBusinessAssets + "EntityResources/Spine/", ".asset", "Spine"},
    {"animations/effects/", kBusinessAssets + "EntityResources/Textures/Effect/Animation/", ".anim"},
    {"animations/", kBusinessAssets + "EntityResources/Animators/", ".controller", "Animator"},
    {"materials/", kBusinessAssets + "UI/Materials/", ".mat", "Material"},
    {"fonts/", kBaseAssets + "Font/", ".asset"},
    {"sounds/packed/", "Assets/Tolv/AssetsPkg/Sounds/", ".mp3"},
    {"sounds/", kBusinessAssets + "Sounds/", ".mp3"},
    {"settings/", "Settings/", ""},
    {"texts/", "Texts/", ""},
};

} // namespace

std::optional<AssetName> AssetNameOf(std::string_view sourceName) {
    // Order matters: a narrow folder such as "sounds/packed/" has to stand before "sounds/", or
    // its rule would never be reached.
    for (const Rule& rule : kRules) {
        if (!sourceName.starts_with(rule.folder)) continue;
        std::filesystem::path rest = sourceName.substr(rule.folder.size());
        // Subfolders of a form are dropped: layouts/forms/shop/ShopForm.xml gives
        // Shop/ShopForm.xml here and ends as UI/UIForms/Shop/ShopForm.prefab.
        if (rule.isForm) rest = base::Replace(rest.stem().string(), "Form", "") / rest.filename();
        // An empty extension in the rule removes the source's own, so settings/a.json becomes
        // Settings/a.
        return AssetName{rule.prefix + rest.replace_extension(rule.extension).generic_string(), rule.kind};
    }
    return std::nullopt;
}

} // namespace pack
