/*
 * Changes running tweens through weak handles, and builds sequences out of them. Each call locks
 * its handle and touches the shared TweenState only while that is active, then setters return the
 * handle for chaining. A Sequence is a tween whose state keeps entries sorted by start; its
 * duration grows as they are added, and lastAppended remembers where Join must start.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Runs `change` on a tween that is still active.
template <class Change>
void With(const std::weak_ptr<TweenState>& handle, Change change) {
    // The locked pointer keeps the state alive until `change` returns, even if that ends the
    // tween.
    if (const std::shared_ptr<TweenState> state = handle.lock(); state && state->IsActive()) change(*state);
}

// In order of start, so that what ends at one instant does so before what begins there.
void AddEntry(TweenState& line, TweenState::Entry entry, float length) {
    line.duration = std::max(line.duration, entry.start + length);
    // Behind entries with the same start, so that these keep the order they were added in: a new
    // 0.2 among 0, 0.2 and 0.5 goes just before 0.5.
    const auto place = std::ranges::upper_bound(line.entries, entry.start, {}, &TweenState::Entry::start);
    line.entries.insert(place, std::move(entry));
}

} // namespace

void Tween::KillAllOf(const base::Object* target, bool complete) {
    for (const auto& state : TweenState::AllOf(target))
        Tween(state).Kill(complete);
}

Tween Tween::SetEase(Ease ease) const {
    With(m_state, [&](TweenState& state) { state.ease = ease; });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    With(m_state, [&](TweenState& state) { state.delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    With(m_state, [&](TweenState& state) {
        // Negative counts stay as they are and mean no end, which Kill and Insert check for.
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    With(m_state, [&](TweenState& state) { state.unscaled = unscaled; });
    return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
    With(m_state, [&](TweenState& state) { state.snapping = snapping; });
    return *this;
}

Tween Tween::SetTarget(const base::Object* target) const {
    With(m_state, [&](TweenState& state) {
        state.target = target;
        // There is one such place, so a second call replaces the owner set by the first.
        state.secondOwner = target;
    });
    return *this;
}

Tween Tween::OnComplete(base::Action<> action) const {
    With(m_state, [&](TweenState& state) { state.onComplete = std::move(action); });
    return *this;
}

bool Tween::IsActive() const {
    const std::shared_ptr<TweenState> state = m_state.lock();
    return state && state->IsActive();
}

void Tween::Pause() const {
    With(m_state, [](TweenState& state) { state.paused = true; });
}

void Tween::Play() const {
    With(m_state, [](TweenState& state) { state.paused = false; });
}

void Tween::Restart() const {
    // Rewind leaves the tween paused, so Play has to come after it.
    Rewind();
    Play();
}

void Tween::Rewind() const {
    With(m_state, [](TweenState& state) {
        state.paused = true;
        state.Reset();
    });
}

void Tween::Kill(bool complete) const {
    // An endless tween has no end to seek, so it is ended as not completed even when `complete` is
    // set.
    With(m_state, [&](TweenState& state) { state.End(complete && state.loops > 0 && state.Seek(state.Length())); });
}

void Tween::Retarget(base::Vec3 end, float seconds) const {
    With(m_state, [&](TweenState& state) {
        if (state.get) Retarget(state.get(), end, seconds);
    });
}

void Tween::Retarget(base::Vec3 start, base::Vec3 end, float seconds) const {
    With(m_state, [&](TweenState& state) {
        if (!state.set) return;
        state.from = base::Vec4(start, 0);
        state.to = base::Vec4(end, 0);
        // Negative lengths count as 0. The Restart below also sets a paused tween going again.
        state.duration = seconds > 0 ? seconds : 0;
        Restart();
    });
}

base::Task<> Tween::Wait() const {
    base::Task<> task;
    With(m_state, [&](TweenState& state) {
        // Made for the first waiter and shared by later ones. If the tween is no longer active,
        // the default task is returned, which is already over.
        if (!state.finished) state.finished.emplace();
        task = state.finished->GetTask();
    });
    return task;
}

Sequence Sequence::Create(const base::Object* target) {
    Sequence sequence;
    sequence.m_state = TweenState::Launch(target);
    // Entries are placed in seconds, and a curve over the whole line would shift them.
    sequence.SetEase(Ease::Linear);
    return sequence;
}

Sequence Sequence::Append(const Tween& tween) const {
    With(m_state, [&](TweenState& line) { Insert(line.lastAppended = line.duration, tween); });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    With(m_state, [&](TweenState& line) { Insert(line.lastAppended, tween); });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    With(m_state, [&](TweenState& line) {
        With(tween.m_state, [&](TweenState& part) {
            // A sequence cannot hold itself, and a tween belongs to one sequence at most: a second
            // insertion is ignored.
            if (&part == &line || std::exchange(part.nested, true)) return;
            // An endless part would leave the line without a length, so it plays once.
            part.loops = std::max(part.loops, 1);
            // The length is read now; loops set on the tween afterwards do not lengthen the line.
            AddEntry(line, {atSeconds, tween.m_state.lock(), {}}, part.Length());
        });
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With(m_state, [&](TweenState& line) {
        // The pause counts as appended, so a Join after it starts where the pause does.
        line.lastAppended = line.duration;
        line.duration += std::max(seconds, 0.0f);
    });
    return *this;
}

Sequence Sequence::AppendCallback(base::Action<> action) const {
    // Leaves lastAppended alone: a Join after it still goes with the tween or pause before.
    With(m_state, [&](TweenState& line) { InsertCallback(line.duration, std::move(action)); });
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, base::Action<> action) const {
    // Takes no time itself, but one placed past the end extends the line to its own start.
    With(m_state, [&](TweenState& line) { AddEntry(line, {atSeconds, nullptr, std::move(action)}, 0); });
    return *this;
}

} // namespace engine
