// Plays keyframe clips, in one of three ways, in the world or on a canvas:
//   - with a controller, on the nodes at and below its own: an animator;
//   - with a skeleton, on that rig, which it also draws: a skeletal figure;
//   - with both, the controller's clips on the skeleton's rig.
// With a controller it starts over each time it is enabled, as a pooled entity should; without, it goes on where it
// was.
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "engine/animation/AnimationData.h"
#include "engine/render/Graphic.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class SpriteRenderer;

// It starts on a cache line, and what a step of a clip of one or two tracks reads of it lies on the line after the
// component's header: a crowd has hundreds of animators, each stepped every frame.
class alignas(64) Animator : public Graphic {
    /// Where a track goes: one of the targets, by index, from 0 up; bone b of the skeleton as -2 - b; nowhere as -1.
    using Binding = std::int16_t;
    static constexpr Binding kUnbound = -1;
    struct Target;
    /// A clip of this many tracks or fewer keeps its bindings inside the animator.
    static constexpr std::size_t kNearBindings = 8;

    // What a step reads, declared first so that it lies together.
    const AnimationClip* m_clip = nullptr;
    Target* m_targetData = nullptr; ///< Where m_targets keeps them.
    float m_time = 0;

public:
    float speed = 1;

private:
    float m_unit = 1; ///< Local units to a canvas unit: 1 on a canvas, a hundredth in the world.
    int m_playCount = 0;
    std::uint16_t m_bindingCount = 0; ///< One for each of the clip's tracks,

public:
    bool unscaledTime = false;

private:
    bool m_looping = false;
    std::array<Binding, kNearBindings> m_nearBindings; ///< here if there are few enough,
    std::vector<Binding> m_farBindings;                ///< else here.
    std::vector<Target> m_targets;

public:
    Animator() = default;
    // It keeps a pointer into its own list of targets.
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    /// The clip to begin with; empty for the data's first. `loop` applies to a named one.
    std::string startingAnimation;
    bool loop = true;
    /// For the rig's sprites, as on a SpriteRenderer.
    float flash = 0;
    float burn = 0;
    bool grey = false;

    /// Each with the name of the clip or the event. Completed comes at the end of every pass of a loop too.
    base::Event<const std::string&> Started, Completed, EventFired;

    const AnimationDataPtr& Controller() const { return m_controller; }
    const AnimationDataPtr& Skeleton() const { return m_skeleton; }
    /// Both start over.
    void SetController(AnimationDataPtr controller);
    void SetSkeleton(AnimationDataPtr skeleton);

    /// The controller's, else the skeleton's.
    const AnimationClip* FindClip(std::string_view name) const;
    const AnimationClip* FirstClip() const;
    const AnimationClip* CurrentClip() const { return m_clip; }

    /// From its start, at once, looping as the clip says unless told. False, changing nothing, if there is no such
    /// clip.
    bool Play(std::string_view name, std::optional<bool> looping = std::nullopt);
    bool HasTrigger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    /// Plays the starting clip.
    void Restart();
    /// Back to the rest pose, playing nothing.
    void Stop();

    /// Passes of the current clip so far. It keeps rising after a clip that does not loop has ended.
    float NormalizedTime() const;

    /// A bone's present place in the space of this node.
    std::optional<Affine> BoneTransform(std::string_view name);

    /// Poses `node` and those below it as `clip` has them at `time`, taking the rest pose to be the neutral one.
    static void Sample(const AnimationClip& clip, Node& node, float time);

    void Draw(Painter& painter) override;
    std::string ShownSprite() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// A node that some clip has touched, and how it was before. What a step reads comes first, on one line.
    struct alignas(64) Target {
        explicit Target(Node& target);
        void Apply(const AnimationTrack& track, std::optional<float> time, float unit) const;

        base::Ref<Node> node;
        base::Vec2 position;
        base::Vec3 scale;
        float rotation;
        base::Ref<Graphic> graphic;
        float alpha = 1;
        SpritePtr sprite;
    };
    struct BonePose {
        Affine toNode;
        base::Vec2 position, scale;
        float rotation, alpha, flash;
        const Sprite* sprite;
    };

    void Begin(const AnimationClip* clip, bool looping);
    Binding Bind(const AnimationTrack& track);
    std::span<const Binding> Bindings() const;
    std::span<const Binding> FarBindings() const;
    void Advance(float seconds);
    float ClipTime() const;
    void PoseNodes(std::optional<float> time);
    void PoseBones();

    AnimationDataPtr m_controller;
    AnimationDataPtr m_skeleton;
    const AnimationClip* m_lastLoop = nullptr;
    std::vector<BonePose> m_pose;
};

/// Keeps its node on a bone of the Animator above it: a weapon in a hand, a muzzle on a gun.
class BoneFollower : public Component {
public:
    std::string bone;
    bool followRotation = true;

protected:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};

} // namespace engine
