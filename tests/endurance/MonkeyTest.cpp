#include "config/content/ItemTables.h"
#include "tests/client/JourneyTest.h"
#include "tests/endurance/LongForm.h"

namespace {

// Odd seeds start from nothing, even ones from a rich player with everything unlocked.
struct MonkeyEndurance : testing::WithParamInterface<int>, tests::JourneyTest {
    MonkeyEndurance() : JourneyTest({{.seed = static_cast<std::uint64_t>(GetParam())}}) {}

    // A monkey finds any way out sooner or later, so forms that stay just as they are for this long have none.
    void LetLoose(int actions) {
        constexpr int kStride = 10, kPatience = 2500;
        base::Json forms;
        for (int done = 0, unchanged = 0; done < actions; done += kStride) {
            driver.Monkey(kStride);
            const base::Json state = drive::State(driver);
            unchanged = state["forms"] == forms ? unchanged + kStride : 0;
            forms = state["forms"];
            ASSERT_LT(unchanged, kPatience) << "stuck in " << forms;
            ASSERT_EQ(driver.Exceptions(), 0) << "after " << done << " actions, in " << forms;
        }
    }
};

TEST_P(MonkeyEndurance, NothingBreaksAndEveryScreenLetsGo) {
    if (GetParam() % 2 == 0) {
        Edit([](backend::Command& command) {
            for (const config::ItemConfig* item : command.tables.TbItem->DataList())
                command.Grant({{item->ItemId, item->ResourceType == "resource" ? 200000 : 30}});
        });
        EnterHall(12, 30);
    }
    LetLoose(tests::ShortOrLong(300, 5000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyEndurance, testing::Range(1, 1 + tests::ShortOrLong(2, 20)));

// A new player's first merge bag on, through the run's end, its result and its rewards, one popup over another, and
// into the hall: every press finds what is under it ready within the driver's patience.
struct BagMonkeyEndurance : MonkeyEndurance {};

TEST_P(BagMonkeyEndurance, TakesEveryGestureFromTheFirstBagOn) {
    Play("login \n until form UIBattleStoreBag2Form 120");
    LetLoose(1500);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BagMonkeyEndurance, testing::Values(311, 8831));

} // namespace
