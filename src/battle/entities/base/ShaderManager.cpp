/*
 * Requests two effect clips from the resource component and stores each in its field when its load
 * succeeds.
 */
#include "battle/entities/base/ShaderManager.h"

#include "engine/animation/AnimationData.h"
#include "engine/asset/Assets.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/constants/AssetNames.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AssetUtility.h"

namespace battle {

void ShaderManager::LoadShaderAnim() {
    Load("HitEffect", HitEffect);
    Load("Burn", DeadBurnEffect);
}

void ShaderManager::Load(const char* name, std::shared_ptr<const engine::AnimationClip>& clip) {
    // The field is captured by reference, which holds as long as the manager does, since it is a
    // member.
    const auto keep = [&clip](const std::string&, const engine::Asset& asset, float, const base::Any&) {
        const auto data = asset.As<engine::AnimationData>();
        // Points at the first clip but shares ownership of the whole data, so whoever holds the
        // clip keeps its data alive.
        if (data && !data->clips.empty()) clip = {data, &data->clips.front()};
    };
    const std::string path =
        startup::AssetUtility::Entity::GetEffectAnimAsset(shell::BusinessConstants::AssetGroup::BusinessAssets, name);
    startup::GameEntry::Resource()->LoadAsset(path, {.success = {this, keep}});
}

} // namespace battle
