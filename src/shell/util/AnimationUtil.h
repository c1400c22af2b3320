// `Util`'s helpers for animated figures: giving an animator its skeleton or controller by name, and reading the lengths
// of clips. Each skeleton is loaded once and kept, however many animators ask for it meanwhile.
#pragma once

#include "base/Task.h"

#include <string>
#include <utility>

namespace engine {
class Animator;
}

namespace shell::Util {

// The task fails if the load does, and a later request tries again. When an animator is asked twice before a load ends,
// the later request decides. The longer form also starts a clip.
base::Task<> SetSkeletonDataAsset(engine::Animator* skeleton, std::string name);
base::Task<> SetSkeletonDataAsset(engine::Animator* skeleton, std::string name, std::string startingAnimation,
                                  bool loop = true);
// Logs an error if the skeleton has no such clip.
void PlaySkeletonGraphicAnimation(engine::Animator* skeleton, std::string_view animationName, bool loop);
// How many seconds the present clip takes at the animator's speed. The second is for skeletons on the interface.
float GetSkeletonDefaultAnimationLength(const engine::Animator* skeleton);
float GetSkeletonGraphicDefaltAnimationLength(const engine::Animator* skeleton);
// The clip's length (0 if there is no such clip) and its blend-in time, which is 0: clips cut.
std::pair<float, float> GetAnimationDuration(const engine::Animator* skeleton, std::string_view animationName);

base::Task<> SetAnimController(engine::Animator* animator, std::string controllerName);
float GetAnimatorLength(const engine::Animator* animator, std::string_view stateName);
// Animators have one layer, 0.
bool HasState(const engine::Animator* animator, std::string_view stateName, int layerIndex = 0);

} // namespace shell::Util
