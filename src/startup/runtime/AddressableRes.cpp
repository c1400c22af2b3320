#include "startup/runtime/AddressableRes.h"

#include "base/Json.h"

namespace startup {

using Path = std::optional<std::string>;

AddressableRes::AddressableRes(std::string_view json) {
    engine::RefuseLongNameTable(json);
    const base::Json root = base::ParseJson(json);
    for (const EAddressableResGroup group : base::EnumValues<EAddressableResGroup>()) {
        AddressableResGroup record{group};
        base::ReadJson(base::Member(base::ExpectObject(root), base::EnumName(group)), record.Addressables);
        _addressableResGroups.emplace(group, std::move(record));
    }
}

const AddressableResInfo* AddressableRes::GetAddressableResInfo(EAddressableResGroup group,
                                                                std::string_view assetName) const {
    const auto record = _addressableResGroups.find(group);
    if (assetName.empty() || record == _addressableResGroups.end()) return nullptr;
    const auto entry = record->second.Addressables.find(assetName);
    return entry == record->second.Addressables.end() ? nullptr : &entry->second;
}

Path AddressableRes::GetSpritePathNoAtlas(std::string_view spriteName) const {
    return PathOf(EAddressableResGroup::NoAtlas, spriteName);
}

Path AddressableRes::GetSpinePath(std::string_view spineName) const {
    return PathOf(EAddressableResGroup::Spine, spineName);
}

Path AddressableRes::GetMaterialPath(std::string_view materialName) const {
    return PathOf(EAddressableResGroup::Material, materialName);
}

Path AddressableRes::GetAnimControllerPath(std::string_view controllerName) const {
    return PathOf(EAddressableResGroup::Animator, controllerName);
}

Path AddressableRes::GetPrefabPath(std::string_view name) const {
    return PathOf(EAddressableResGroup::Prefab, name);
}

Path AddressableRes::PathOf(EAddressableResGroup group, std::string_view name) const {
    const AddressableResInfo* info = GetAddressableResInfo(group, name);
    return info ? Path(info->ResPath) : std::nullopt;
}

} // namespace startup
