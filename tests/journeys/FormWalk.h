// A fixture that walks the forms a player opens by tapping, from the hall of a rich player: each control of the hall,
// and of each form that one or two taps open, also after a tap that unfolds a menu or turns a tab. Each tap starts
// from the hall again, by the same taps as before. The walk is cut in shards by the hall's own controls, so that
// several processes walk side by side: shard k begins only with the hall's controls i where i % kShards == k, and goes
// everywhere from there. A form that several shards reach is looked at in each.
#pragma once

#include "tests/client/JourneyTest.h"

#include <functional>
#include <map>

namespace tests {

class FormWalk : public JourneyTest, public testing::WithParamInterface<int> {
public:
    static constexpr int kShards = 6;

protected:
    using Taps = std::vector<base::Vec2>;

    // The open forms, back to front.
    static std::vector<std::string> Forms();
    // Gives plenty of every item and a spending past the VIP lounge's, and enters the hall of chapter 12 at level 30.
    void EnterRichHall();
    // Has `tap` tap each point that a press reaches in each place of this shard (the test's parameter) once, and tells
    // `opened` of each form as a tap first opens it. Answers the taps that first led to each form.
    std::map<std::string, Taps> Walk(const std::function<void(base::Vec2 point)>& tap,
                                     const std::function<void(const std::string& form)>& opened);
    // The host's payment and ad dialogs are no forms of the game, so they are seen to their end.
    void TapAndSeeThrough(base::Vec2 point);
    void SeeThrough();

private:
    // Closes what taps have opened over the hall, or starts again where a tap has left it.
    void BackToHall();
    // True when the taps lead where they led before.
    bool Replay(const Taps& taps, const std::string& form);

    std::vector<std::string> hall;
};

} // namespace tests
