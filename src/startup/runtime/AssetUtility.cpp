#include "startup/runtime/AssetUtility.h"

#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/util/StringUtils.h"

#include <fmt/format.h>

namespace startup::AssetUtility {
namespace {

using std::string;
using std::string_view;

constexpr string_view kBusinessAssets = "BusinessAssets";
constexpr string_view kSceneExtension = ".scene";
constexpr int kDefaultEffectQuality = 2;

string InGroup(string_view group, string_view folder, string_view name, string_view extension) {
    return fmt::format("Assets/Tolv/AssetsHotfix/{}/{}/{}{}", group, folder, name, extension);
}

string FormPath(string_view moduleName, string_view folder, string_view assetName) {
    return InGroup(moduleName, fmt::format("UI/UIForms/{}", folder), assetName, ".prefab");
}

} // namespace

string EffectQualityLevelName() {
    switch (GameEntry::Setting()->GetInt("Setting.EffectQualityLevel", kDefaultEffectQuality)) {
    case 1: return "_l";
    case 2: return "_m";
    case 3: return "_h";
    default: return "";
    }
}

string CharacterSceneMatQualityLevelName() {
    return "";
}

string Entity::GetEntityAsset(string_view group, string_view modelName) {
    return InGroup(group, "EntityPrefabs", modelName, ".prefab");
}

string Entity::GetEffectAnimAsset(string_view group, string_view animationName) {
    return InGroup(group, "EntityResources/Textures/Effect/Animation", animationName, ".anim");
}

string Entity::GetCharacterMatPath(string_view materialName) {
    return fmt::format("Assets/Asset/CharacterResources/{}.mat", materialName);
}

string Entity::GetUIEntityAsset(string_view modelName) {
    return InGroup("BrinoxHotfix", "Prefabs", modelName, ".prefab");
}

string Scene::GetSceneAsset(string_view group, string_view sceneName) {
    return InGroup(group, "Scenes", sceneName, kSceneExtension);
}

string Scene::GetTempSceneAsset(string_view sceneName) {
    return fmt::format("Assets/Tolv/Fantasy-Environment/Scenes/{}{}", sceneName, kSceneExtension);
}

string Scene::GetSceneUnitAsset(string_view assetName) {
    return fmt::format("Assets/Asset/Prefabs/{}.prefab", assetName);
}

string Sound::GetSoundAsset(string_view group, string_view soundName) {
    return InGroup(group, "Sounds", soundName, ".mp3");
}

string Sound::GetMusicAsset(string_view group, string_view soundName) {
    return GetSoundAsset(group, soundName);
}

string Sound::GetUISoundAsset(string_view group, string_view soundName) {
    return GetSoundAsset(group, soundName);
}

string Spine::GetUISpineAsset(string_view group, string_view resourcePath) {
    return InGroup(group, "EntityResources/Spine/UI/main", resourcePath, ".asset");
}

string UI::GetUIFormAsset(string_view moduleName, string_view assetName) {
    return FormPath(moduleName, StringUtils::Replace(assetName, "Form", ""), assetName);
}

string UI::GetUISubFormAsset(string_view moduleName, string_view assetName) {
    const size_t underscore = assetName.find('_');
    if (underscore != string_view::npos) return FormPath(moduleName, assetName.substr(0, underscore), assetName);
    Logger::Error("UISubForm prefab wrong name.It should be [UIxxx_xxxSubForm]");
    return "";
}

string UI::GetUIComSubFormAsset(string_view moduleName, string_view assetName) {
    return FormPath(moduleName, "UISub", assetName);
}

string UI::GetUIPrefabAsset(string_view name) {
    return InGroup(kBusinessAssets, "UI/UIPrefabs", name, ".prefab");
}

string UI::GetAsyncItemsAsset(string_view name) {
    return InGroup(kBusinessAssets, "UI/UIPrefabs/AsyncItems", name, ".prefab");
}

string UI::GetSpritePath(string_view group, string_view spriteName) {
    return InGroup(group, "UI/UIArt/UISprites/Icon", spriteName, ".png");
}

string UI::GetSpritePathInUISprites(string_view group, string_view spriteName) {
    return InGroup(group, "UI/UIArt/UISprites", spriteName, ".png");
}

string UI::GetMaterialPath(string_view group, string_view materialName) {
    return InGroup(group, "UI/Materials", materialName, ".mat");
}

string UI::GetSpriteCollectionPath(string_view group, string_view collectionName) {
    return InGroup(group, "UI/UIArt/AtlasCollection", collectionName, ".asset");
}

string UI::GetTexturePath(string_view group, string_view textureName) {
    return InGroup(group, "UI/UIArt/Texture", textureName, ".png");
}

string UI::GetRenderTexturePath(string_view textureName) {
    return fmt::format("Assets/Tolv/AssetsHotfix/UI/UIArt/Texture/{}.renderTexture", textureName);
}

string Effect::GetEffectPrefabPath(string_view effectName) {
    const auto path = [&](string_view suffix) {
        return fmt::format("Assets/Asset/Prefabs/EffectPrefab/{}{}.prefab", effectName, suffix);
    };
    string candidate = path(EffectQualityLevelName());
    if (GameEntry::Resource()->HasAsset(candidate)) return candidate;
    Logger::Warning("'" + candidate + "'不存在 使用默认特效");
    return path("");
}

string Effect::GetBeHitEffectPrefabPath(string_view effectName, bool crit) {
    if (!effectName.empty()) return GetEffectPrefabPath(effectName);
    return GetEffectPrefabPath(crit ? "CommonEffect/Effect_Common_Crit" : "CommonEffect/Effect_Common_Hit");
}

} // namespace startup::AssetUtility
