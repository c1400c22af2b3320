/*
 * Plays the hall's screens by taps and checks the outcome in the server's stored player, not in
 * the client's copy. Give, Strengthen and EnterHall change that stored player through Edit. Gain
 * ties the rest together: it runs a script, takes the award and compares the stored amounts.
 */
#include "tests/client/JourneyTest.h"

#include "backend/Server.h"
#include "engine/widgets/Image.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"

namespace tests {

void JourneyTest::EnterHall(int chapter, int level) {
    Edit([=](backend::Command& command) {
        backend::Main& main = command.player.main;
        // Chapter and level are raised separately and never lowered. A player stored at chapter
        // 10, level 1 who enters with (8, 5) ends up at chapter 10, level 5.
        main.chapter = std::max(main.chapter, chapter);
        main.level = std::max(main.level, level);
    });
    drive::EnterHall(driver);
}

void JourneyTest::Give(const backend::Awards& awards) {
    Edit([awards](backend::Command& command) { command.Grant(awards); });
}

void JourneyTest::Strengthen(int level) {
    Edit([level](backend::Command& command) {
        for (backend::Weapon& weapon : command.player.weapon)
            weapon.level = level;
        for (backend::EquipmentCell& cell : command.player.equipment_cell)
            cell.strengthen_level = level;
    });
}

backend::Player JourneyTest::Stored() {
    return driver.GetServer()->GetWorld().LoadPlayer(server::Player().id).value();
}

int JourneyTest::Owned(int itemId) {
    // The command needs a player that it can refer to, so the loaded copy gets a name and lives
    // until the count is returned.
    backend::Player player = Stored();
    return backend::Command(driver.GetServer()->GetWorld(), player).Owned(itemId);
}

bool JourneyTest::LooksGrey(std::string_view query) {
    const auto& image = base::Deref(base::Deref(drive::Driver::Find(query)).GetComponent<engine::Image>());
    return image.grey || image.stateGrey;
}

void JourneyTest::ScrollTo(std::string_view query) {
    constexpr int kMostDrags = 30;
    // The check comes before each drag, so a target already within reach moves nothing. One drag
    // pulls the list up by 500, from 400 to 900. After 30 drags the loop ends without an error,
    // and a target still out of reach shows up only in the caller's next step.
    for (int drags = 0; drags < kMostDrags && !drive::Driver::CanTap(query); ++drags) {
        driver.Press({375, 400});
        for (const float y : {450, 600, 900, 900, 900, 900, 900, 900}) // The finger rests, so the list does not glide.
            driver.MoveTo({375, y});
        driver.Wait(0.2f);
        driver.Release({375, 900});
    }
}

void JourneyTest::Pay() {
    driver.Until([] { return drive::Driver::CanTap("Pay"); }, "the test payment");
    driver.Tap("Pay");
    driver.Until([] { return !IsOpen("UICheckPayResultForm"); }, "the payment's result");
    driver.Wait(0.6f);
}

void JourneyTest::WatchAd() {
    driver.Until([] { return drive::Driver::CanTap("FinishAd"); }, "the end of the ad");
    driver.Tap("FinishAd");
}

void JourneyTest::TakeAward() {
    driver.UntilForm("UIAwardForm", 10);
    driver.Wait(0.6f);
    driver.Tap(base::Vec2{375, 60});
}

int JourneyTest::Gain(int itemId, std::string_view script) {
    // Read before the script, so what the script spends counts as well: with 100 owned, 30 spent
    // and 50 awarded, the answer is 20. A script that leads to no award popup fails in TakeAward.
    const int before = Owned(itemId);
    Play(script);
    TakeAward();
    return Owned(itemId) - before;
}

} // namespace tests
