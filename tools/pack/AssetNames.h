// The rules that give a source under content/ its logical path. docs/content.md lists them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pack {

inline const std::string kBusinessAssets = "Assets/Tolv/AssetsHotfix/BusinessAssets/";
inline const std::string kBaseAssets = "Assets/Tolv/AssetsHotfix/BaseAssets/";
inline const std::string kUiSprites = kBusinessAssets + "UI/UIArt/UISprites/";

struct AssetName {
    std::string path;
    std::string kind; // The group of the table of names that lists it, or empty.
};

// `sourceName` is as in Source::name. Nothing if no rule covers its folder.
std::optional<AssetName> AssetNameOf(std::string_view sourceName);

} // namespace pack
