// The one keyframe format (docs/animation.md): clips, and optionally a rig of bones with sprites. It is the asset
// behind skeletons, animator controllers and single effect clips alike. Shared and immutable.
#pragma once

#include "base/Math.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a track can change. Position and rotation add to the rest pose, scale and alpha multiply it; the rest are set.
enum class Channel { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Flash, Burn, ClipRight, Sprite };

struct AnimationTrack {
    struct Key {
        float time = 0;
        float value = 0;
        SpritePtr sprite;
    };

    std::string target; ///< A bone, else a node at or below the animator's; empty for the animator's own.
    Channel channel = Channel::X;
    bool smooth = true;
    std::vector<Key> keys;

    const Key& KeyAt(float time) const;
    float ValueAt(float time) const;
};

struct AnimationClip {
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    /// Whether Animator::SetTrigger may start it.
    bool trigger = false;
    /// The clip that follows when it ends; "*" goes back to the last looping one.
    std::string next;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;
};

/// Measured in canvas units.
struct Bone {
    std::string name;
    int parent = -1; ///< Always earlier in the list.
    SpritePtr sprite;
    base::Vec2 position{0, 0};
    base::Vec2 size{0, 0}; ///< Zero means the sprite's own.
    base::Vec2 pivot{0.5f, 0.5f};
    base::Vec2 scale{1, 1};
    float rotation = 0;
    base::Color color;
    int order = 0;
    bool additive = false;
};

struct AnimationData {
    /// The longest a clip may last, in seconds: some twenty times the content's longest, 2.8. Each key and event of a
    /// clip lies within it.
    static constexpr float kLongestClip = 60;

    /// Throws LayoutError. `findSprite` gives null for a name it does not know.
    static AnimationData Parse(std::string_view xml, std::string_view fileName,
                               const std::function<SpritePtr(const std::string&)>& findSprite);
    /// Reads the bytes as Parse does, within the same bounds, but names no sprite and keeps nothing: for a pack
    /// before it is installed, on any thread. Throws LayoutError.
    static void Validate(std::string_view xml, std::string_view fileName);

    const AnimationClip* FindClip(std::string_view name) const;
    /// -1 if there is none.
    int FindBone(std::string_view name) const;

    std::vector<AnimationClip> clips; ///< The first is the default.
    std::vector<Bone> bones;
    std::vector<int> drawOrder;
};

using AnimationDataPtr = std::shared_ptr<AnimationData>;

/// Teaches Assets to load skeletons, controllers and effect clips as AnimationData.
void RegisterAnimationAssets();

} // namespace engine
