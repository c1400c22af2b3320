// Plays short effects over the interface and keeps their instances for the next time. An effect is a template, named by
// its asset path. There is one manager: CustomGameEntry::Get<UIEffectManager>(). All its times are unscaled.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"
#include "engine/layout/Reflect.h"
#include "framework/FrameworkComponent.h"

#include <deque>
#include <map>

namespace ui {

class UIEffectManager : public framework::FrameworkComponent {
public:
    using Position = std::optional<base::Vec3>;
    using NodeRef = base::Ref<engine::Node>;

    // These end with the instance, or with null if it cannot be loaded. Without a parent the effect goes into the
    // UIEffect group and the position is a world position; with one it is local.
    base::Task<engine::Node*> SpawnEffect(std::string assetName, Position position, float lifeTime,
                                          NodeRef parent = {});
    // Stays until HideEffect.
    base::Task<engine::Node*> SpawnEffectByAssetName(std::string assetName, Position position = {},
                                                     NodeRef parent = {});
    // Stays for as long as the animation of its SpawnSkeletonGraphicComponemt takes.
    base::Task<engine::Node*> SpawnSkeletonGraphicComponentEffect(std::string assetName, base::Vec3 position,
                                                                  NodeRef parent = {});

    // Icons fly from a world position to the target. With `needScale` the target then pulses, and the callback follows.
    base::Task<> PlayAwardParticleImageEffect(std::string iconName, int count, base::Vec3 position, NodeRef target,
                                              base::Action<> callback, bool needScale, float lifeTime);

    base::Task<> AutoHide(std::string assetName, NodeRef instance, float lifeTime);
    void HideEffect(const std::string& assetName, engine::Node* instance);
    void AddEffect(const std::string& assetName, engine::Node* instance);
    // The instance that has waited longest, or null.
    engine::Node* TryGetEffect(const std::string& assetName);

private:
    base::Task<> PulseAfter(float seconds, NodeRef target, base::Action<> callback);

    std::map<std::string, std::deque<NodeRef>> EffectDict;
};

// The root of an effect that is one skeletal animation. It builds the figure when it is first shown.
class SpawnSkeletonGraphicComponemt : public engine::Component {
    VORLEK_COMPONENT(SpawnSkeletonGraphicComponemt, engine::Component);

public:
    // The skeleton's name.
    std::string skeletonDataAsset;
    std::string startingAnimation;
    bool UnScaleTime = true;
    VORLEK_PROPERTIES(skeletonDataAsset, startingAnimation, UnScaleTime);

    // In seconds; 0 without a figure.
    base::Task<float> GetAnimationDuration();

protected:
    void OnStart() override;

private:
    base::Ref<engine::Animator> _skeletonGraphic;
    base::Task<> m_loading;
};

} // namespace ui
