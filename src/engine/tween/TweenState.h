// What stands behind a Tween handle: one changing value, or a time line of others. The runner owns it from its creation
// to its end, unless a sequence has taken it over. Private to this folder.
#pragma once

#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace engine {

struct TweenState {
    using Getter = std::function<base::Vec4()>;
    using Setter = std::function<void(base::Vec4)>;

    struct Entry {
        float start;
        std::shared_ptr<TweenState> tween; // Null for a callback.
        base::Action<> callback;
        bool done = false;
    };

    // Hands a new tween to the runner.
    static std::shared_ptr<TweenState> Launch(const base::Object* target);
    static Tween Launch(const base::Object* target, Getter get, Setter set, base::Vec4 end, float seconds);
    static std::vector<std::shared_ptr<TweenState>> AllOf(const base::Object* target);

    bool IsActive() const { return !ended && !owner.IsDead() && !secondOwner.IsDead(); }
    // With the delay and every loop; infinite for an endless one.
    float Length() const;
    // Moves to that many seconds after its creation, and says whether that is the end.
    bool Seek(float seconds);
    void Reset();
    void End(bool completed);

    // A crowd has a tween for each enemy that flashes, each stepped every frame: what a step reads comes first, on
    // the lines after the shared count.
    float elapsed = 0;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    int loop = 0;
    // Rises with each Reset, so that a step can tell that one of its callbacks has restarted the tween.
    int run = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool snapping = false;
    bool relative = false;
    bool paused = false;
    bool nested = false;
    bool ended = false;

    base::Owner owner;
    base::Owner secondOwner;
    Setter set;
    std::optional<base::Vec4> from;
    base::Vec4 to{0};
    // In place of the ease, for a curve that does not end at 1.
    std::function<float(float)> curve;

    const base::Object* target = nullptr;
    Getter get;
    std::vector<Entry> entries;
    float lastAppended = 0;

    base::Action<> onComplete;
    std::optional<base::Completion<>> finished;

private:
    void ShowValue(float progress);
    void ShowEntries(float seconds);
    void ResetEntries();
};

} // namespace engine
