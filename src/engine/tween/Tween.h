// Values that change over time. A Tween is a handle, cheap to copy and safe to keep: once its tween has completed or
// been killed, or for a default one, every call does nothing.
//
//     Tween::Scale(node, 1.1f, 0.2f).SetUnscaled().OnComplete({this, &Card::Settle});
//     co_await Tween::Move(piece, target, 0.2f).Wait();
//
// A tween takes its start value at its first step, runs whether or not its target is active, and dies with it.
#pragma once

#include "base/Delegate.h"
#include "base/Math.h"
#include "base/Task.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;
class ScrollView;
class Slider;
struct TweenState;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Node* node, base::Vec3 worldPosition, float seconds);
    static Tween LocalMove(Node* node, base::Vec3 position, float seconds);
    static Tween LocalMoveX(Node* node, float x, float seconds);
    static Tween LocalMoveY(Node* node, float y, float seconds);
    static Tween AnchoredMove(Node* node, base::Vec2 position, float seconds);
    static Tween SizeDelta(Node* node, base::Vec2 sizeDelta, float seconds);
    static Tween Scale(Node* node, base::Vec3 scale, float seconds);
    static Tween Scale(Node* node, float scale, float seconds);
    // Swells by `punch` and comes back, `vibrato` times ever more weakly; `elasticity` is how far it swings past rest.
    static Tween PunchScale(Node* node, base::Vec3 punch, float seconds, int vibrato = 1, float elasticity = 0);
    // The local rotation, by way of every degree in between: 360 is a whole turn.
    static Tween Rotate(Node* node, float degrees, float seconds);
    static Tween Color(Graphic* graphic, base::Color color, float seconds);
    static Tween Fade(Graphic* graphic, float alpha, float seconds);
    static Tween Fade(CanvasGroup* group, float alpha, float seconds);
    static Tween Fill(Image* image, float amount, float seconds);
    static Tween Value(Slider* slider, float value, float seconds);
    // To a vertical normalised position: 0 is the bottom.
    static Tween ScrollVertical(ScrollView* view, float position, float seconds);
    // `target` may be null, for a tween that nothing but its handle ends.
    static Tween Float(const base::Object* target, float from, float to, float seconds, base::Action<float> set);

    // Every tween on that node or component; a node's do not include its components'.
    static void KillAllOf(const base::Object* target, bool complete = false);

    // OutQuad unless set; Linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Goes on while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;
    // Whole numbers only.
    Tween SetSnapping(bool snapping = true) const;
    // Files it under another target for KillAllOf, and lets it die with that one as well.
    Tween SetTarget(const base::Object* target) const;
    // Not called for a tween that is killed without being completed.
    Tween OnComplete(base::Action<> action) const;

    // Not yet completed or killed, though perhaps paused.
    bool IsActive() const;
    void Pause() const;
    void Play() const;
    // Goes back to the start value. Restart plays on from there; Rewind pauses.
    void Restart() const;
    void Rewind() const;
    // With `complete`, jumps to the end first, if it has one.
    void Kill(bool complete = false) const;
    // Restarts a move or a scaling from the present value, or from `start`, towards a new end.
    void Retarget(base::Vec3 end, float seconds) const;
    void Retarget(base::Vec3 start, base::Vec3 end, float seconds) const;

    // Ends when the tween does, however that comes about.
    base::Task<> Wait() const;

protected:
    friend class Sequence;
    friend struct TweenState;
    explicit Tween(const std::shared_ptr<TweenState>& state) : m_state(state) {}

    std::weak_ptr<TweenState> m_state;
};

// Tweens, pauses and callbacks on one time line. Fill it before its first step; what is added then obeys only it.
class Sequence : public Tween {
public:
    Sequence() = default;
    // `target` may be null.
    static Sequence Create(const base::Object* target);

    Sequence Append(const Tween& tween) const;
    // Starts together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(base::Action<> action) const;
    Sequence InsertCallback(float atSeconds, base::Action<> action) const;

private:
    using Tween::Tween;
};

} // namespace engine
