// Keeps the two clips that every ShaderBehaviour plays. There is one: CustomGameEntry::Get<ShaderManager>().
#pragma once

#include "framework/FrameworkComponent.h"

#include <memory>

namespace engine {
struct AnimationClip;
}

namespace battle {

class ShaderManager : public framework::FrameworkComponent {
public:
    // Null until loaded.
    std::shared_ptr<const engine::AnimationClip> HitEffect;
    std::shared_ptr<const engine::AnimationClip> DeadBurnEffect;

    // A load that fails keeps the clip there was.
    void LoadShaderAnim();

private:
    void Load(const char* name, std::shared_ptr<const engine::AnimationClip>& clip);
};

} // namespace battle
