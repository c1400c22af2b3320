/*
 * Shows effect instances and afterwards puts them in a queue for their asset name, from which the
 * next spawn takes one before it loads another. A timed spawn starts its own hide, and hiding is
 * what returns the instance to the queue. Waiting instances sit inactive under the UIEffect
 * group's root.
 */
#include "ui/effects/UIEffectManager.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ParticleImage.h"
#include "shell/constants/AssetNames.h"
#include "shell/util/AnimationUtil.h"
#include "shell/util/Preloading.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"
#include "ui/display/UtilExtensionsSetSprite.h"

namespace ui {
namespace {

using engine::Node;

void Complain(const std::string& message) {
    startup::Logger::Error<UIEffectManager>(message);
}

Node* Checked(Node* instance, const std::string& assetName) {
    if (!instance) Complain(" asset is null：" + assetName);
    return instance;
}

Node* EffectRoot() {
    return UIExtension::GetUIGroupRootTransform(EUIGroupName::UIEffect);
}

} // namespace

base::Task<Node*> UIEffectManager::SpawnEffect(std::string assetName, Position position, float lifeTime,
                                               NodeRef parent) {
    Node* instance = Checked(co_await SpawnEffectByAssetName(assetName, position, parent), assetName);
    if (instance) AutoHide(assetName, instance, lifeTime);
    co_return instance;
}

base::Task<Node*> UIEffectManager::SpawnEffectByAssetName(std::string assetName, Position position, NodeRef parent) {
    // Noted before the load, so that the choice between a local and a world position still holds
    // if the parent goes in the meantime.
    const bool hasParent = parent;
    Node* root = hasParent ? parent.Get() : EffectRoot();
    Node* instance = TryGetEffect(assetName);
    if (instance) {
        instance->SetParent(root);
        instance->SetActive(true);
    } else {
        instance = co_await shell::ResourceComponentExtension::LoadAssetAsync(assetName, root);
    }
    if (Checked(instance, assetName) && position)
        hasParent ? instance->SetLocalPosition(*position) : instance->SetPosition(*position);
    co_return instance;
}

base::Task<Node*> UIEffectManager::SpawnSkeletonGraphicComponentEffect(std::string assetName, base::Vec3 position,
                                                                       NodeRef parent) {
    // Held as a Ref because the wait for the duration below gives the node time to go.
    const NodeRef instance = Checked(co_await SpawnEffectByAssetName(assetName, position, parent), assetName);
    if (!instance) co_return nullptr;

    auto* skeleton = instance->GetComponent<SpawnSkeletonGraphicComponemt>();
    if (!skeleton) {
        AutoHide(assetName, instance, 0.5f);
        Complain(" spawnSkeletonGraphicComponemt is null");
        co_return nullptr;
    }
    // The hide delay starts only once the skeleton has loaded, so loading takes nothing off the
    // animation's time.
    AutoHide(assetName, instance, co_await skeleton->GetAnimationDuration());
    co_return instance;
}

base::Task<> UIEffectManager::PlayAwardParticleImageEffect(std::string iconName, int count, base::Vec3 position,
                                                           NodeRef target, base::Action<> callback, bool needScale,
                                                           float lifeTime) {
    if (!target) co_return;
    const Node* instance =
        co_await SpawnEffect(shell::BusinessConstants::EntityAsset::UIEffect::FlyAwardEffect, position, lifeTime);
    auto* particles = instance ? instance->GetComponentInChildren<engine::ParticleImage>() : nullptr;
    if (!particles) co_return Complain(" particleImageComponent is null");

    // Runs once the icon is on the particles, so they don't start with another picture. The pulse
    // counts lifeTime from here, whereas the hide counts it from the spawn.
    const auto play = [=, this] {
        particles->count = count;
        particles->attractor = target;
        particles->Play();
        if (needScale) PulseAfter(lifeTime, target, callback);
    };
    UtilExtensionsSetSprite::SetParticleImageByAddressableRes(
        particles, iconName, {this, play}, [iconName] { Complain("ParticleImage Load Failed : " + iconName); });
}

// The spawn methods don't await this, so they hand over the instance while the delay still runs.
base::Task<> UIEffectManager::AutoHide(std::string assetName, NodeRef instance, float lifeTime) {
    co_await engine::Time::DelayUnscaled(lifeTime);
    if (instance) HideEffect(assetName, instance);
}

// assetName must be the name the instance was spawned under, as it picks the queue. Expects an
// instance that is not waiting already, since each call queues it again.
void UIEffectManager::HideEffect(const std::string& assetName, Node* instance) {
    if (!EffectRoot()) return Complain(" uiEffectRoot is null");
    instance->SetActive(false);
    instance->SetParent(EffectRoot());
    AddEffect(assetName, instance);
}

void UIEffectManager::AddEffect(const std::string& assetName, Node* instance) {
    EffectDict[assetName].emplace_back(instance);
}

Node* UIEffectManager::TryGetEffect(const std::string& assetName) {
    std::deque<NodeRef>& waiting = EffectDict[assetName];
    Node* instance = nullptr;
    // The pop also runs after the round that finds an instance, so what is returned no longer
    // waits. Instances that have gone are dropped on the way: from gone, A, B this returns A and
    // leaves B.
    for (; !instance && !waiting.empty(); waiting.pop_front())
        instance = waiting.front();
    return instance;
}

// If the target has gone by the end of the delay, neither the pulse nor the callback runs.
base::Task<> UIEffectManager::PulseAfter(float seconds, NodeRef target, base::Action<> callback) {
    co_await engine::Time::DelayUnscaled(seconds);
    if (target) engine::Tween::PunchScale(target, base::Vec3(1.2f), 0.2f).SetUnscaled().OnComplete(callback);
}

base::Task<float> SpawnSkeletonGraphicComponemt::GetAnimationDuration() {
    // Gives OnStart of a new instance time to fill m_loading, which the next line waits for.
    co_await engine::Time::NextFrame();
    co_await m_loading;
    co_return _skeletonGraphic ? shell::Util::GetSkeletonGraphicDefaltAnimationLength(_skeletonGraphic) : 0;
}

void SpawnSkeletonGraphicComponemt::OnStart() {
    // Without a skeleton name no figure is made, and GetAnimationDuration gives 0.
    if (skeletonDataAsset.empty()) return;
    _skeletonGraphic = Node::Create("Skeleton", GetNode())->AddComponent<engine::Animator>();
    _skeletonGraphic->unscaledTime = UnScaleTime;
    m_loading = shell::Util::SetSkeletonDataAsset(_skeletonGraphic, skeletonDataAsset, startingAnimation, true);
}

} // namespace ui
