// Every asset is loaded by its full logical path. These functions build those paths from an asset group
// ("BaseAssets" or "BusinessAssets") and a short name, so that the folder layout is written down once.
#pragma once

#include <string>
#include <string_view>

namespace startup::AssetUtility {

// "_l", "_m" or "_h" by the stored effect quality; empty for an unknown level.
std::string EffectQualityLevelName();
std::string CharacterSceneMatQualityLevelName();

namespace Entity {
std::string GetEntityAsset(std::string_view group, std::string_view modelName);
std::string GetEffectAnimAsset(std::string_view group, std::string_view animationName);
std::string GetCharacterMatPath(std::string_view materialName);
std::string GetUIEntityAsset(std::string_view modelName);
} // namespace Entity

namespace Scene {
std::string GetSceneAsset(std::string_view group, std::string_view sceneName);
std::string GetTempSceneAsset(std::string_view sceneName);
std::string GetSceneUnitAsset(std::string_view assetName);
} // namespace Scene

namespace Sound {
std::string GetMusicAsset(std::string_view group, std::string_view soundName);
std::string GetSoundAsset(std::string_view group, std::string_view soundName);
std::string GetUISoundAsset(std::string_view group, std::string_view soundName);
} // namespace Sound

namespace Spine {
std::string GetUISpineAsset(std::string_view group, std::string_view resourcePath);
} // namespace Spine

namespace UI {
std::string GetUIFormAsset(std::string_view moduleName, std::string_view assetName);
// Empty, with an error logged, unless the name has the shape UIxxx_xxxSubForm.
std::string GetUISubFormAsset(std::string_view moduleName, std::string_view assetName);
std::string GetUIComSubFormAsset(std::string_view moduleName, std::string_view assetName);

// The same three for an entry of the form catalogue.
std::string GetUIFormAsset(const auto& formInfo) {
    return GetUIFormAsset(formInfo.ModuleName, formInfo.AssetName);
}
std::string GetUISubFormAsset(const auto& formInfo) {
    return GetUISubFormAsset(formInfo.ModuleName, formInfo.AssetName);
}
std::string GetUIComSubFormAsset(const auto& formInfo) {
    return GetUIComSubFormAsset(formInfo.ModuleName, formInfo.AssetName);
}

std::string GetUIPrefabAsset(std::string_view name);
std::string GetAsyncItemsAsset(std::string_view name);
std::string GetSpritePath(std::string_view group, std::string_view spriteName);
std::string GetSpritePathInUISprites(std::string_view group, std::string_view spriteName);
std::string GetMaterialPath(std::string_view group, std::string_view materialName);
std::string GetSpriteCollectionPath(std::string_view group, std::string_view collectionName);
std::string GetTexturePath(std::string_view group, std::string_view textureName);
std::string GetRenderTexturePath(std::string_view textureName);
} // namespace UI

// Effects prefer the variant for the stored quality level and fall back to the plain one.
namespace Effect {
std::string GetEffectPrefabPath(std::string_view effectName);
std::string GetBeHitEffectPrefabPath(std::string_view effectName, bool crit);
} // namespace Effect

} // namespace startup::AssetUtility
