/*
 * Gives animators their skeletons and controllers once the assets are loaded, and answers
 * questions about clips. Skeleton requests go through GiveSkeleton, which shares loads by name in
 * a cache and numbers the requests, so that an animator's latest one takes effect. Controller
 * requests go straight to the loader, without cache or numbers. Both look again after the wait
 * whether the animator still exists.
 */
#include "shell/util/AnimationUtil.h"

#include "base/Context.h"
#include "engine/animation/Animator.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AddressableRes.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "startup/runtime/Logger.h"

#include <map>

namespace shell::Util {
namespace {

using engine::AnimationDataPtr;
using engine::Animator;
using startup::Logger;

struct Skeletons {
    // Each name's load, running or done; everyone who wants that skeleton awaits the same one.
    std::map<std::string, base::Task<AnimationDataPtr>> DynamicSkeletonDataAssetCache;
    // The latest request of each animator that is waiting.
    std::map<const Animator*, int> waiting;
    // Counts up across all animators, so an old request cannot match the entry of a new animator
    // that got the same address.
    int lastRequest = 0;
};

// The path is taken by value so that the coroutine's frame owns it; a reference could dangle once
// the coroutine is suspended.
base::Task<AnimationDataPtr> LoadAnimation(std::string path) {
    co_return co_await startup::AwaitableExtensions::LoadAssetAsync<engine::AnimationData>(path);
}

base::Task<AnimationDataPtr> InternalGetSkeletonDataAsset(std::string name) {
    auto& cache = base::Static<Skeletons>().DynamicSkeletonDataAssetCache;
    if (!cache.contains(name))
        cache.emplace(name,
                      LoadAnimation(base::Deref(startup::GameEntry::AddressableRes()).GetSpinePath(name).value_or("")));
    // A copy of the task, because the map entry may be erased by another waiter while this one is
    // suspended.
    const base::Task<AnimationDataPtr> load = cache.at(name);
    try {
        co_return co_await load;
    } catch (...) {
        // A failed load must not stay cached, or later requests for the name would meet the same
        // failure.
        cache.erase(name);
        throw;
    }
}

base::Task<> GiveSkeleton(base::Ref<Animator> skeleton, std::string name, base::Action<> prepare) {
    if (!skeleton) {
        Logger::Error("Image Component is Null !");
        co_return;
    }
    Skeletons& state = base::Static<Skeletons>();
    // The address serves as a map key and is not dereferenced, so the entry can be found and
    // erased even when the animator is gone.
    const Animator* key = skeleton;
    const int request = state.waiting[key] = ++state.lastRequest;

    const AnimationDataPtr data = co_await InternalGetSkeletonDataAsset(name);
    const auto latest = state.waiting.find(key);
    // Say requests 1 and 2 wait for one animator. If 1 ends first, it finds 2 in the entry and
    // leaves it there. If 2 ends first, it erases the entry, and 1 finds none.
    if (latest == state.waiting.end() || latest->second != request) co_return;
    state.waiting.erase(latest);
    if (!skeleton) co_return;
    prepare();
    skeleton->SetSkeleton(data);
}

} // namespace

base::Task<> SetSkeletonDataAsset(Animator* skeleton, std::string name) {
    return GiveSkeleton(skeleton, std::move(name), {});
}

base::Task<> SetSkeletonDataAsset(Animator* skeleton, std::string name, std::string startingAnimation, bool loop) {
    // The captured raw pointer is used only after GiveSkeleton has tested its Ref, with no wait in
    // between. The clip name and loop flag are thus set just before the skeleton, and not by an
    // outdated request.
    return GiveSkeleton(skeleton, std::move(name), [=] {
        skeleton->startingAnimation = startingAnimation;
        skeleton->loop = loop;
    });
}

void PlaySkeletonGraphicAnimation(Animator* skeleton, std::string_view animationName, bool loop) {
    if (!base::Deref(skeleton).Play(animationName, loop)) Logger::Error(fmt::format("动画片段{}不存在", animationName));
}

float GetSkeletonDefaultAnimationLength(const Animator* skeleton) {
    // A clip of 2 seconds at speed 0.5 takes 4 seconds.
    if (skeleton && skeleton->CurrentClip()) return skeleton->CurrentClip()->length / skeleton->speed;
    Logger::Error(skeleton ? "Animator组件中，无法获取有效的动画片段" : "Animator组件不存在，无法获取生命周期");
    return 0;
}

float GetSkeletonGraphicDefaltAnimationLength(const Animator* skeleton) {
    return GetSkeletonDefaultAnimationLength(skeleton);
}

std::pair<float, float> GetAnimationDuration(const Animator* skeleton, std::string_view animationName) {
    const engine::AnimationClip* clip = base::Deref(skeleton).FindClip(animationName);
    if (!clip) Logger::Debug("Animation not found");
    return {clip ? clip->length : 0, 0};
}

base::Task<> SetAnimController(Animator* animator, std::string controllerName) {
    // Held as a Ref because the animator can be destroyed during the load; it is tested again
    // before use.
    const base::Ref<Animator> target = animator;
    if (!target) co_return;
    if (controllerName.empty()) co_return Logger::Error("controllerName is Null!");
    const auto path = base::Deref(startup::GameEntry::AddressableRes()).GetAnimControllerPath(controllerName);
    if (!path) co_return Logger::Error("Can not find Animator Controller Path, name: " + controllerName);

    const AnimationDataPtr controller = co_await LoadAnimation(*path);
    if (!controller)
        Logger::Error("Load Animator Controller Failed! path: " + *path);
    else if (target)
        target->SetController(controller);
}

// The clip's own length, not divided by the animator's speed as in
// GetSkeletonDefaultAnimationLength. No animator or no clip gives 0.
float GetAnimatorLength(const Animator* animator, std::string_view stateName) {
    const engine::AnimationClip* clip = animator ? animator->FindClip(stateName) : nullptr;
    return clip ? clip->length : 0;
}

bool HasState(const Animator* animator, std::string_view stateName, int layerIndex) {
    return layerIndex == 0 && base::Deref(animator).FindClip(stateName);
}

} // namespace shell::Util
