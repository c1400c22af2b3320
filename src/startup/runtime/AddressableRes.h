// The table that finds an asset by its kind and bare name. The pack tool writes it, the hand-over loads it, and from
// then on it is read-only and reached through GameEntry::AddressableRes().
#pragma once

#include "base/Enum.h"
#include "base/Fields.h"
#include "engine/asset/Assets.h"

#include <cstddef>
#include <map>
#include <memory>

namespace startup {

VORLEK_ENUM(EAddressableResGroup, Atlas, NoAtlas, Spine, Material, Animator, Prefab);

struct AddressableResInfo {
    std::string SpriteName;
    std::string SpriteCollectionPath; // Atlas entries only.
    std::string ResPath;              // The asset's full path, which is also an atlas sprite's key in its collection.

    VORLEK_FIELDS(SpriteName, SpriteCollectionPath, ResPath)
};

struct AddressableResGroup {
    EAddressableResGroup Group;
    std::map<std::string, AddressableResInfo, std::less<>> Addressables;
};

class AddressableRes {
public:
    static constexpr std::size_t kMostBytes = engine::kNameTableMostBytes;

    // From the JSON that docs/content.md describes, of at most kMostBytes. Throws on anything else.
    explicit AddressableRes(std::string_view json);

    // Null, and below none, for an empty name or one that the group lacks.
    const AddressableResInfo* GetAddressableResInfo(EAddressableResGroup group, std::string_view assetName) const;
    std::optional<std::string> GetSpritePathNoAtlas(std::string_view spriteName) const;
    std::optional<std::string> GetSpinePath(std::string_view spineName) const;
    std::optional<std::string> GetMaterialPath(std::string_view materialName) const;
    std::optional<std::string> GetAnimControllerPath(std::string_view controllerName) const;
    std::optional<std::string> GetPrefabPath(std::string_view name) const;

private:
    std::optional<std::string> PathOf(EAddressableResGroup group, std::string_view name) const;

    std::map<EAddressableResGroup, AddressableResGroup> _addressableResGroups;
};

} // namespace startup
