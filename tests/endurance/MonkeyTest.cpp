#include "config/content/ItemTables.h"
#include "tests/client/JourneyTest.h"
#include "tests/endurance/LongForm.h"

namespace {

// Odd seeds start from nothing, even ones from a rich player with everything unlocked.
struct MonkeyEndurance : testing::WithParamInterface<int>, tests::JourneyTest {
    MonkeyEndurance() : JourneyTest({{.seed = static_cast<std::uint64_t>(GetParam())}}) {}
};

TEST_P(MonkeyEndurance, NothingBreaksAndEveryScreenLetsGo) {
    if (GetParam() % 2 == 0) {
        Edit([](backend::Command& command) {
            for (const config::ItemConfig* item : command.tables.TbItem->DataList())
                command.Grant({{item->ItemId, item->ResourceType == "resource" ? 200000 : 30}});
        });
        EnterHall(12, 30);
    }

    // A monkey finds any way out sooner or later, so forms that stay just as they are for this long have none.
    constexpr int kStride = 10, kPatience = 2500;
    base::Json forms;
    for (int actions = 0, unchanged = 0; actions < tests::ShortOrLong(300, 5000); actions += kStride) {
        driver.Monkey(kStride);
        const base::Json state = drive::State(driver);
        unchanged = state["forms"] == forms ? unchanged + kStride : 0;
        forms = state["forms"];
        ASSERT_LT(unchanged, kPatience) << "stuck in " << forms;
        ASSERT_EQ(driver.Exceptions(), 0) << "after " << actions << " actions, in " << forms;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyEndurance, testing::Range(1, 1 + tests::ShortOrLong(2, 20)));

} // namespace
