/*
 * Binds each track of a clip once, when the clip begins, to a recorded node or a bone index, poses
 * the nodes at time zero and announces the clip. An update then moves the clock, poses the nodes
 * and fires the events and completions that the step passed. Bones wait until drawing or a
 * follower asks for them. Both are posed from a rest pose rather than by adding to the previous
 * frame, so poses do not build up.
 */
#include "engine/animation/Animator.h"

#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// An empty target means the root itself. Callers must allow for null where no descendant matches.
Node* FindTarget(Node& root, const std::string& name) {
    return name.empty() || name == root.Name() ? &root : root.FindDescendant(name);
}

/// The graphic that shows a node: an animator only if it is the only one there.
Graphic* PictureOf(const Node& node) {
    // Remembered while the search goes on, as a plain graphic further along still wins over an
    // animator.
    Graphic* first = nullptr;
    for (Component* component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (!graphic) continue;
        if (!dynamic_cast<Animator*>(graphic)) return graphic;
        if (!first) first = graphic;
    }
    return first;
}

// Relies on the order of the enumerators, as MovesNode does: a channel from Scale to Alpha is a
// factor that rests at 1, and outside that range the rest value is 0.
bool Multiplies(Channel channel) {
    return channel >= Channel::Scale && channel <= Channel::Alpha;
}

bool MovesNode(Channel channel) {
    return channel <= Channel::ScaleY;
}

float ValueOf(const AnimationTrack& track, std::optional<float> time) {
    return time ? track.ValueAt(*time) : Multiplies(track.channel) ? 1.0f : 0.0f;
}

/// One of the node's own channels, from its rest pose.
void MoveNode(Node& node, Channel channel, float value, float unit, base::Vec2 position, base::Vec2 scale,
              float rotation) {
    // Read afresh because each axis may have its own track: setting x must keep the y that another
    // track has just set.
    const base::Vec2 at = node.AnchoredPosition();
    const base::Vec3 size = node.LocalScale();
    switch (channel) {
    case Channel::X: return node.SetAnchoredPosition({position.x + value * unit, at.y});
    case Channel::Y: return node.SetAnchoredPosition({at.x, position.y + value * unit});
    case Channel::Rotation: return node.SetLocalRotation(rotation + value);
    case Channel::Scale: return node.SetLocalScale({scale.x * value, scale.y * value, size.z});
    case Channel::ScaleX: return node.SetLocalScale({scale.x * value, size.y, size.z});
    case Channel::ScaleY: return node.SetLocalScale({size.x, scale.y * value, size.z});
    default: return;
    }
}

/// One of the picture's channels; `sprite` is the one to go back to without a time.
void ChangeLook(Graphic* graphic, const AnimationTrack& track, float value, std::optional<float> time, float alpha,
                const SpritePtr* sprite) {
    // Alpha works on any graphic, the other channels only on a sprite renderer or a figure.
    // Without a graphic the casts give null and nothing happens.
    if (track.channel == Channel::Alpha) {
        if (graphic) graphic->SetAlpha(alpha * value);
    } else if (auto* renderer = dynamic_cast<SpriteRenderer*>(graphic)) {
        if (track.channel == Channel::Flash)
            renderer->flash = value;
        else if (track.channel == Channel::Burn)
            renderer->burn = value;
        else if (track.channel == Channel::ClipRight)
            renderer->clipRight = value;
        else
            renderer->sprite = time ? track.KeyAt(*time).sprite : *sprite;
    } else if (auto* figure = dynamic_cast<Animator*>(graphic)) {
        if (track.channel == Channel::Flash)
            figure->flash = value;
        else if (track.channel == Channel::Burn)
            figure->burn = value;
    }
}

} // namespace

// Rest is whatever the node has at this moment, so a target must be made before a clip moves its
// node.
Animator::Target::Target(Node& target)
    : node(&target), position(target.AnchoredPosition()), scale(target.LocalScale()), rotation(target.LocalRotation()),
      graphic(PictureOf(target)) {
    if (graphic) alpha = graphic->Alpha();
    if (const auto* renderer = dynamic_cast<SpriteRenderer*>(graphic.Get())) sprite = renderer->sprite;
}

// Without a time the channel goes back to rest.
void Animator::Target::Apply(const AnimationTrack& track, std::optional<float> time, float unit) const {
    if (!node) return;
    // Without a time this is 0 for offsets and 1 for factors, so the same arithmetic yields the
    // recorded rest: x + 0 * unit, scale * 1.
    const float value = ValueOf(track, time);
    if (MovesNode(track.channel))
        MoveNode(*node, track.channel, value, unit, position, base::Vec2(scale), rotation);
    else
        ChangeLook(graphic, track, value, time, alpha, &sprite);
}

// Against a rest pose of nothing moved and everything shown, so that nothing of the nodes needs keeping.
void Animator::Sample(const AnimationClip& clip, Node& node, float time) {
    for (const AnimationTrack& track : clip.tracks) {
        Node* found = FindTarget(node, track.target);
        if (!found) continue;
        const float value = track.ValueAt(time);
        // The null sprite is not read, since ChangeLook needs it only without a time.
        if (MovesNode(track.channel))
            MoveNode(*found, track.channel, value, 1 / Sprite::kPixelsPerUnit, {0, 0}, {1, 1}, 0);
        else
            ChangeLook(PictureOf(*found), track, value, time, 1, nullptr);
    }
}

void Animator::SetController(AnimationDataPtr controller) {
    // Has to precede the swap: the current clip is a bare pointer into the data about to be let
    // go, and undoing its pose still reads its tracks.
    Stop();
    m_controller = std::move(controller);
    if (IsActiveAndEnabled()) Restart();
}

void Animator::SetSkeleton(AnimationDataPtr skeleton) {
    Stop();
    m_skeleton = std::move(skeleton);
    if (IsActiveAndEnabled()) Restart();
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    // The controller is asked first, so its clip hides one of the same name in the skeleton.
    for (const AnimationData* data : {m_controller.get(), m_skeleton.get()})
        if (const AnimationClip* clip = data ? data->FindClip(name) : nullptr) return clip;
    return nullptr;
}

const AnimationClip* Animator::FirstClip() const {
    for (const AnimationData* data : {m_controller.get(), m_skeleton.get()})
        if (data && !data->clips.empty()) return &data->clips.front();
    return nullptr;
}

bool Animator::Play(std::string_view name, std::optional<bool> looping) {
    const AnimationClip* clip = FindClip(name);
    if (clip) Begin(clip, looping.value_or(clip->loop));
    return clip != nullptr;
}

bool Animator::HasTrigger(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    return clip && clip->trigger;
}

void Animator::SetTrigger(std::string_view name) {
    if (HasTrigger(name)) Play(name);
}

void Animator::Restart() {
    // A starting name that neither has falls through to the first clip, which loops by its own
    // setting and not by `loop`.
    if (!startingAnimation.empty() && Play(startingAnimation, loop)) return;
    if (const AnimationClip* first = FirstClip()) Begin(first, first->loop);
}

void Animator::Stop() {
    // Comes first, since it needs the old clip and bindings to find the way back to rest.
    PoseNodes(std::nullopt);
    m_clip = m_lastLoop = nullptr;
    // With no bindings PoseNodes has nothing to walk, and so does not touch the null clip.
    m_bindingCount = 0;
    m_farBindings.clear();
    m_targets.clear();
    m_targetData = m_targets.data();
    m_time = 0;
    ++m_playCount;
}

float Animator::NormalizedTime() const {
    return m_clip ? m_time / m_clip->length : 0;
}

void Animator::Begin(const AnimationClip* clip, bool looping) {
    // Puts back what the old clip moved while its bindings still stand; otherwise channels that
    // the new clip lacks would stay as they were. The targets are kept, so the rest pose first
    // recorded serves again.
    PoseNodes(std::nullopt);
    m_clip = clip;
    m_looping = looping;
    if (looping) m_lastLoop = clip;
    m_time = 0;
    ++m_playCount;
    m_bindingCount = 0;
    m_farBindings.clear();
    const bool near = clip->tracks.size() <= kNearBindings;
    // A part's tracks mostly come one after another, and bind alike: a hit spark's scale and fade look for it once.
    const std::string* bound = nullptr;
    Binding binding = kUnbound;
    for (const AnimationTrack& track : clip->tracks) {
        if (!bound || track.target != *bound) binding = Bind(track);
        bound = &track.target;
        if (near)
            m_nearBindings[m_bindingCount] = binding;
        else
            m_farBindings.push_back(binding);
        ++m_bindingCount;
    }
    PoseNodes(0.0f);
    // Comes last, with the first pose in place, as a listener may start something else. The name
    // is a copy because the clip's data may be swapped meanwhile.
    Started.Invoke(std::string(clip->name));
}

// A rig or a subtree of more than 32,000 parts is far beyond any figure; a track beyond that is left unbound.
Animator::Binding Animator::Bind(const AnimationTrack& track) {
    // One below the type's largest value, for the sake of bones: bone 32,766 becomes -32,768, the
    // lowest that fits.
    constexpr int kMost = std::numeric_limits<Binding>::max() - 1;
    if (const int bone = m_skeleton ? m_skeleton->FindBone(track.target) : -1; bone >= 0)
        return bone <= kMost ? static_cast<Binding>(-2 - bone) : kUnbound;
    Node* node = FindTarget(*GetNode(), track.target);
    if (!node) return kUnbound;
    // One target for each node, however many tracks it has: a second entry could take a pose
    // already moved for the rest pose.
    const auto index =
        std::ranges::find(m_targets, node, [](const Target& each) { return each.node.Get(); }) - m_targets.begin();
    if (index > kMost) return kUnbound;
    if (index == std::ssize(m_targets)) {
        m_targets.emplace_back(*node);
        // Growing the list may have moved it in memory.
        m_targetData = m_targets.data();
    }
    return static_cast<Binding>(index);
}

std::span<const Animator::Binding> Animator::Bindings() const {
    if (m_bindingCount <= kNearBindings) return {m_nearBindings.data(), m_bindingCount};
    return FarBindings();
}

// Apart, so that a step of a short clip does not read the list, which lies on the next line: a choice between the two
// would read both.
[[gnu::noinline]] std::span<const Animator::Binding> Animator::FarBindings() const {
    return m_farBindings;
}

// At 2.5 s of a 2 s clip a loop stands at 0.5, while a clip that does not loop holds its end at 2.
float Animator::ClipTime() const {
    return m_looping ? std::fmod(m_time, m_clip->length) : std::min(m_time, m_clip->length);
}

void Animator::PoseNodes(std::optional<float> time) {
    const std::span<const Binding> bindings = Bindings();
    // Binding i belongs to track i; the negative ones are bones or unbound and have no target.
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (bindings[i] >= 0) m_targetData[bindings[i]].Apply(m_clip->tracks[i], time, m_unit);
}

void Animator::OnEnable() {
    m_unit = GetComponentInParent<Canvas>() ? 1 : 1 / Sprite::kPixelsPerUnit;
    if (!m_clip) Restart();
}

void Animator::OnDisable() {
    // Stop also drops the targets, so the next enabling records the rest pose afresh.
    if (m_controller) Stop();
}

void Animator::Update() {
    // A speed of zero or less freezes the clip, with no events or completions.
    if (const float seconds = speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta()); m_clip && seconds > 0)
        Advance(seconds);
}

void Animator::Advance(float seconds) {
    const AnimationClip& clip = *m_clip;
    const float before = std::exchange(m_time, m_time + seconds);
    // Done before any event, so that listeners see the nodes where this step has put them.
    PoseNodes(ClipTime());

    // A listener may play another clip, swap the data or destroy the node; what is left of this clip is then void.
    const int playCount = m_playCount;
    const auto goesOn = [&] { return IsAlive() && playCount == m_playCount; };
    // A long step may span several passes: from 0.9 to 2.1 s, a 1 s loop ends passes 0 and 1 and
    // enters 2. A clip that does not loop has pass 0 only, so after its end the loop below no
    // longer runs and Completed is not repeated.
    const int lastPass = m_looping ? base::ToInt(m_time / clip.length) : 0;
    for (int pass = base::ToInt(before / clip.length); pass <= lastPass; ++pass) {
        const float start = static_cast<float>(pass) * clip.length;
        for (const AnimationClip::Event& event : clip.events) {
            // Takes times from `before` up to but not including the new one, so an event at 0
            // fires in the first step.
            if (start + event.time < before || start + event.time >= m_time) continue;
            EventFired.Invoke(std::string(event.name));
            if (!goesOn()) return;
        }
        if (base::ToInt(m_time / clip.length) == pass) return;
        Completed.Invoke(std::string(clip.name));
        if (!goesOn()) return;
        if (m_looping || clip.next.empty()) continue;
        // `*` goes back to the last clip that looped, or to the starting one if there is none. The
        // follow-up begins at 0, without the time left over from this step.
        if (clip.next != "*")
            Play(clip.next);
        else if (m_lastLoop)
            Begin(m_lastLoop, true);
        else
            Restart();
        return;
    }
}

// Bones are posed only when somebody looks, so a figure that is not drawn costs next to nothing.
void Animator::PoseBones() {
    // Needs a skeleton, which the callers check. The poses are refilled at each call, so no
    // pointer into them may be kept.
    const std::vector<Bone>& bones = m_skeleton->bones;
    m_pose.clear();
    for (const Bone& bone : bones)
        m_pose.push_back({{}, bone.position, bone.scale, bone.rotation, 1, 0, bone.sprite.get()});

    const std::span<const Binding> bindings = Bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // Only values from -2 down are bones: -5 is bone 3.
        if (bindings[i] >= kUnbound) continue;
        const AnimationTrack& track = m_clip->tracks[i];
        BonePose& pose = m_pose[-2 - bindings[i]];
        const float value = track.ValueAt(ClipTime());
        // Several tracks on one moving channel combine with each other and the rest value; flash
        // and sprite replace, so the last track wins.
        switch (track.channel) {
        case Channel::X: pose.position.x += value; break;
        case Channel::Y: pose.position.y += value; break;
        case Channel::Rotation: pose.rotation += value; break;
        case Channel::Scale: pose.scale *= value; break;
        case Channel::ScaleX: pose.scale.x *= value; break;
        case Channel::ScaleY: pose.scale.y *= value; break;
        case Channel::Alpha: pose.alpha *= value; break;
        case Channel::Flash: pose.flash = value; break;
        case Channel::Sprite: pose.sprite = track.KeyAt(ClipTime()).sprite.get(); break;
        default: break;
        }
    }

    // Parent to the bones that have none: through it the unit and the figure's own flash reach the
    // rig.
    const BonePose root{Affine::From({0, 0}, 0, {m_unit, m_unit}), {}, {}, 0, 1, flash, nullptr};
    for (std::size_t i = 0; i < bones.size(); ++i) {
        BonePose& pose = m_pose[i];
        // Parents must come before their children in the bone list, since the parent's finished
        // transform is read here.
        const BonePose& parent = bones[i].parent < 0 ? root : m_pose[bones[i].parent];
        pose.toNode = parent.toNode * Affine::From(pose.position, pose.rotation, pose.scale);
        // Alpha multiplies down the rig, so 0.5 under 0.5 shows at 0.25; of two flashes the
        // stronger holds.
        pose.alpha *= parent.alpha;
        pose.flash = std::max(pose.flash, parent.flash);
    }
}

std::optional<Affine> Animator::BoneTransform(std::string_view name) {
    const int bone = m_skeleton ? m_skeleton->FindBone(name) : -1;
    if (bone < 0) return std::nullopt;
    PoseBones();
    return m_pose[bone].toNode;
}

void Animator::Draw(Painter& painter) {
    if (!m_skeleton) return;
    PoseBones();
    for (const int index : m_skeleton->drawOrder) {
        const Bone& bone = m_skeleton->bones[index];
        const BonePose& pose = m_pose[index];
        if (!pose.sprite || pose.alpha <= 0) continue;
        // A size of zero takes the sprite's own. The pivot is the share of it that lies on the
        // bone's origin: pivot (0.5, 0) and size (2, 4) give corners (-1, 0) and (1, 4).
        const base::Vec2 size = bone.size == base::Vec2(0) ? pose.sprite->Size() : bone.size;
        painter.SetTransform(GetNode()->LocalToWorld() * pose.toNode);
        painter.DrawSprite(*pose.sprite, base::Rect::FromCorners(-bone.pivot * size, (1.0f - bone.pivot) * size),
                           {.color = color * bone.color * base::kWhite.WithAlpha(pose.alpha),
                            .flash = pose.flash,
                            .burn = burn,
                            .grey = grey,
                            .additive = bone.additive});
    }
}

// Goes by the rig's rest sprites, whatever a clip shows at present.
std::string Animator::ShownSprite() const {
    if (m_skeleton)
        for (const Bone& bone : m_skeleton->bones)
            if (bone.sprite) return bone.sprite->Name();
    return {};
}

void BoneFollower::LateUpdate() {
    Node& node = *GetNode();
    auto* animator = node.GetComponentInParent<Animator>();
    const std::optional<Affine> toAnimator = animator ? animator->BoneTransform(bone) : std::nullopt;
    // Without an animator or a bone of that name the node stays where it is.
    if (!toAnimator) return;
    const Affine toWorld = animator->GetNode()->LocalToWorld() * *toAnimator;
    // Only x and y follow the bone; the node keeps its own depth.
    node.SetPosition({toWorld.origin, node.Position().z});
    if (followRotation) node.SetRotation(base::SignedAngle({0, 1}, toWorld.yAxis));
}

} // namespace engine
