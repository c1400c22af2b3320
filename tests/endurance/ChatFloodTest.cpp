// The world chat open through flood after flood, while a monkey scrolls it, types into it, sends and closes it: the
// game goes on answering, and each flood ends with its newest message in sight.
#include "tests/client/ChatLine.h"
#include "tests/client/JourneyTest.h"
#include "tests/endurance/LongForm.h"

namespace {

using ChatFloodEndurance = tests::JourneyTest;

TEST_F(ChatFloodEndurance, EveryFloodEndsWithItsNewestInSight) {
    EnterHall();
    constexpr int kFlood = 5000;
    const int floods = tests::ShortOrLong(2, 40);
    int seen = 0;
    for (int flood = 0; flood < floods; ++flood) {
        if (!IsOpen("UIChatroomForm")) drive::Open(driver, "UIChatroomForm");
        for (int i = 0; i < kFlood; ++i)
            tests::HearChat(tests::ChatFrame(std::to_string(flood) + "." + std::to_string(i), 900 + i % 5));
        Play("wait 1");
        // The monkey may have covered it, or gone elsewhere.
        if (drive::State(driver)["forms"].back() == "UIChatroomForm") {
            ++seen;
            EXPECT_EQ(tests::ShownChatMessages().back(), std::to_string(flood) + "." + std::to_string(kFlood - 1))
                << "flood " << flood;
        }
        driver.Monkey(20);
        ASSERT_EQ(driver.Exceptions(), 0) << "after flood " << flood;
    }
    EXPECT_GE(seen * 2, floods) << "the chat was in front after too few floods";
}

} // namespace
