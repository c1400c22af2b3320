/*
 * Advances the running tweens once a frame and ends those that are done or whose owner has died.
 * Each step goes through Seek, which turns elapsed time into a round and a progress, then either
 * writes one value or drives the entries of a time line. Nested tweens leave the runner and are
 * moved by their line instead. Callbacks may reset or end a tween in the middle of its own step,
 * so the code compares run and asks IsActive again after calling out.
 */
#include "engine/tween/TweenState.h"

#include "base/Context.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"

#include <glm/common.hpp>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Sums of frame times fall just short of round durations, which would cost a tween one more frame.
constexpr float kTimeSlack = 1e-5f;

class TweenRunner : public base::Object {
public:
    TweenRunner() { Engine::Get().On(Phase::Tweens).Add({this, &TweenRunner::Step}); }

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    void Step() {
        // What the callbacks start waits for the next frame.
        const std::size_t count = tweens.size();
        // Callbacks can launch tweens and so make the vector reallocate; hence the index and the
        // copied pointer instead of iterators or references.
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<TweenState> tween = tweens[i];
            if (tween->nested) continue;
            // A tween that has lost its owner or whose step fails ends as not completed, so its
            // onComplete is not called.
            if (!tween->IsActive() || !base::Guard("tween", [&] { Advance(*tween); })) tween->End(false);
        }
        // Removal waits until the loop is over, so that the indices above stay valid.
        std::erase_if(tweens, [](const auto& tween) { return tween->ended || tween->nested; });
    }

    static void Advance(TweenState& tween) {
        const float seconds = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        // With no time passing nothing is shown, so even a tween of zero duration waits for a
        // frame with a positive delta.
        if (!tween.paused && seconds > 0 && tween.Seek(tween.elapsed + seconds)) tween.End(true);
    }
};

} // namespace

std::shared_ptr<TweenState> TweenState::Launch(const base::Object* target) {
    auto tween = base::Static<TweenRunner>().tweens.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->owner = target;
    return tween;
}

Tween TweenState::Launch(const base::Object* target, Getter get, Setter set, base::Vec4 end, float seconds) {
    const std::shared_ptr<TweenState> tween = Launch(target);
    tween->get = std::move(get);
    tween->set = std::move(set);
    tween->to = end;
    // A negative or NaN duration fails the comparison and becomes 0.
    tween->duration = seconds > 0 ? seconds : 0;
    return Tween(tween);
}

std::vector<std::shared_ptr<TweenState>> TweenState::AllOf(const base::Object* target) {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : base::Static<TweenRunner>().tweens)
        if (target && tween->target == target && !tween->nested && tween->IsActive()) found.push_back(tween);
    return found;
}

float TweenState::Length() const {
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops make 6.5 seconds.
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

bool TweenState::Seek(float seconds) {
    elapsed = seconds;
    const bool atEnd = seconds + kTimeSlack >= Length();
    const float playing = seconds - delay;
    if (playing < 0 && !atEnd) return false;

    // The end is set by hand, since dividing there would give progress 0 of a round too many.
    // Before it, with delay 0.5 and duration 2, second 5 is 2.25 rounds in: round 2, progress
    // 0.25.
    int round = loops - 1;
    float progress = 1;
    if (!atEnd && duration > 0) {
        round = base::FloorToInt(playing / duration);
        progress = playing / duration - static_cast<float>(round);
    }
    // Odd rounds run backwards, so a yoyo with an even number of loops ends where it began.
    if (loopType == LoopType::Yoyo && round % 2 == 1) progress = 1 - progress;

    const int thisRun = run;
    if (set) {
        ShowValue(progress);
    } else {
        // The round before is first played to its end, or entries between the last frame and the
        // wrap would be skipped. Only then is the line rewound for the new round.
        if (round > loop && loopType == LoopType::Restart) {
            ShowEntries(duration);
            if (run == thisRun && IsActive()) ResetEntries();
        }
        if (run == thisRun) ShowEntries(Eased(ease, progress) * duration);
    }
    // After a Reset from a callback, loop must keep the 0 that Reset gave it.
    if (run != thisRun || !IsActive()) return false;
    loop = round;
    return atEnd && run == thisRun;
}

void TweenState::ShowValue(float progress) {
    // The start is read once and survives Reset, so every replay begins from the same value. From
    // 10 to 20 at weight 0.5 shows 15, or 20 if relative.
    if (!from) from = get();
    const float weight = curve ? curve(progress) : Eased(ease, progress);
    // The end is reached exactly, not by a sum that rounds.
    const base::Vec4 value = relative ? *from + to * weight : weight == 1 ? to : *from + (to - *from) * weight;
    set(snapping ? glm::round(value) : value);
}

void TweenState::ShowEntries(float seconds) {
    const int thisRun = run;
    for (std::size_t i = 0; i < entries.size() && run == thisRun && IsActive(); ++i) {
        // A copy, because a callback may change the entries while this one is in use.
        const Entry entry = entries[i];
        const float local = seconds - entry.start;
        if (!entry.tween) {
            // Marked before the call, so that a Reset inside the callback is not overwritten.
            // Running back past the start clears the mark, and the callback can fire again.
            entries[i].done = local + kTimeSlack >= 0;
            if (entries[i].done && !entry.done) base::Guard("tween callback", entry.callback);
            continue;
        }
        // A tween is left alone before its turn, unless the line runs backwards, and after its end.
        const bool isOver = local + kTimeSlack >= entry.tween->Length();
        if (!entry.tween->IsActive() || (isOver && entry.done)) continue;
        if (local + kTimeSlack < 0 && entry.tween->elapsed <= 0) continue;
        entries[i].done = isOver;
        // A nested tween reports completion without being ended, since another loop of the line
        // may play it again.
        if (entry.tween->Seek(std::max(local, 0.0f))) base::Guard("tween callback", entry.tween->onComplete);
    }
}

// The latest first, so that the earliest start value is the one that stays.
void TweenState::ResetEntries() {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        entry->done = false;
        if (entry->tween && entry->tween->IsActive()) entry->tween->Reset();
    }
}

void TweenState::Reset() {
    // Raised before the setter runs, so that a step still under way sees that it has been
    // overtaken.
    ++run;
    elapsed = 0;
    loop = 0;
    if (from) set(*from);
    ResetEntries();
}

void TweenState::End(bool completed) {
    // Later calls do nothing, including one made from onComplete itself.
    if (std::exchange(ended, true)) return;
    for (const Entry& entry : entries)
        if (entry.tween) entry.tween->End(false);
    if (completed) base::Guard("tween callback", onComplete);
    // Set whether or not the tween completed, and after onComplete has run.
    if (finished) finished->SetResult();
}

} // namespace engine
