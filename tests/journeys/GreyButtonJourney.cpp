// Buttons that can do nothing now, found by tapping as a player does: each is grey, or says why when tapped.
#include "tests/client/JourneyTest.h"
#include "tools/drive/Sight.h"

namespace {

using testing::ElementsAre;

using GreyButtonJourney = tests::JourneyTest;

// The four actions of Follow Us are a video platform's, which this game has not: the action button is grey on every
// tab and says why, nothing can be claimed, and the tabs still switch.
TEST_F(GreyButtonJourney, FollowUsSaysThatOnlyAVideoPlatformCanAct) {
    EnterHall();
    Play("tap m_Btn_Fold \n tap UIDouYinAwardForm");
    const struct {
        std::string tab, action;
    } tabs[] = {{"m_Btn_Desktop", "Add to Desktop"},
                {"m_Btn_Subscribe", "One-Click Subscribe"},
                {"m_Btn_Share", "Share"},
                {"m_Btn_Sidebar", "Enter Sidebar"}};
    for (const auto& [tab, action] : tabs) {
        SCOPED_TRACE(action);
        Play("tap " + tab);
        EXPECT_EQ(TextOf("m_TxtM_BtnGo"), action);
        EXPECT_TRUE(LooksGrey("m_Btn_Go"));
        EXPECT_TRUE(LooksGrey("m_Btn_GetAward"));
        Play("tap m_Btn_Go");
        EXPECT_THAT(Toasts(), ElementsAre("Only a video platform can do this."));
        Play("wait 3");
    }
    EXPECT_TRUE(IsOpen("UIDouYinAwardForm"));
}

// The steps of a quantity are grey where they would leave it as it is: at one, and at the most that can be had.
TEST_F(GreyButtonJourney, TheQuantityStepsAreGreyAtTheEndsOfTheirRange) {
    Give({{backend::kJade, 1000}});
    EnterHall(3);
    Play("sleep 30 \n dismiss \n tap Counter#2 \n tap buttonGo#1");
    ASSERT_EQ(TextOf("m_TxtM_ItemCount"), "1");
    EXPECT_TRUE(LooksGrey("m_Btn_Reduce"));
    EXPECT_FALSE(LooksGrey("m_Btn_Add"));
    std::string count = "1";
    for (int taps = 0; taps < 20 && !LooksGrey("m_Btn_Add"); ++taps) {
        Play("tap m_Btn_Add");
        EXPECT_NE(std::exchange(count, TextOf("m_TxtM_ItemCount")), count) << "a bright step changes the count";
    }
    EXPECT_TRUE(LooksGrey("m_Btn_Add"));
    EXPECT_FALSE(LooksGrey("m_Btn_Reduce"));
    Play("tap m_Btn_Add");
    EXPECT_EQ(TextOf("m_TxtM_ItemCount"), count);
    Play("tap m_Btn_Reduce");
    EXPECT_FALSE(LooksGrey("m_Btn_Add"));
}

// A switched-off button is drawn grey, and counts as grey: the board's like, once today's likes are given.
TEST_F(GreyButtonJourney, ASwitchedOffButtonLooksGrey) {
    EnterHall(5);
    Play("tap m_Btn_Fold \n tap UIRankBaseForm");
    ASSERT_FALSE(LooksGrey("_likeBtn"));
    for (int like = 0; like < 10 && !LooksGrey("_likeBtn"); ++like) {
        Play("tap _likeBtn");
        TakeAward();
    }
    EXPECT_TRUE(LooksGrey("_likeBtn"));
    EXPECT_TRUE(std::ranges::any_of(drive::VisibleNodes(), [](const base::Json& node) {
        return node["path"].get<std::string>().ends_with("/_likeBtn") && node.value("grey", false);
    })) << "the driver's tree marks it too";
}

// A key's counter over the store would open the store again; it tells where keys come from instead.
TEST_F(GreyButtonJourney, ACounterOverTheStoreSaysWhereItsItemComesFrom) {
    EnterHall();
    Play("tap UIStoreForm \n tap Counter#1");
    EXPECT_TRUE(IsOpen("UIItemDetailForm"));
    EXPECT_TRUE(Shows("Silver Key"));
    EXPECT_TRUE(Shows("Where to get it"));
}

// A day of the opening days that has not come yet is grey, and says when it comes; once come, it shows its tasks.
TEST_F(GreyButtonJourney, AnOpeningDayThatHasNotComeSaysWhen) {
    EnterHall();
    Play("tap UIServiceOpeningActivityForm \n tap \"Day 3\"");
    EXPECT_THAT(Toasts(), ElementsAre("Day 3 opens in 2 days."));
    EXPECT_TRUE(LooksGrey("_CantSelectGo"));
    Play("tap \"Day 2\"");
    EXPECT_THAT(Toasts(), testing::Contains("Day 2 opens tomorrow."));
    Play("tap m_Btn_Close \n sleep 24 \n dismiss \n tap UIServiceOpeningActivityForm \n tap \"Day 2\"");
    EXPECT_THAT(Toasts(), testing::Not(testing::Contains("Day 2 opens tomorrow.")));
}

// A day that comes while the screen is up opens at a tap, where it said it opened tomorrow.
TEST_F(GreyButtonJourney, AnOpeningDayThatComesWithTheScreenUpOpensAtATap) {
    EnterHall();
    Play("tap UIServiceOpeningActivityForm \n tap \"Day 1\"");
    const std::string dayOne = TextOf("TaskDescription");
    Play("sleep 24 \n tap \"Day 2\"");
    EXPECT_THAT(Toasts(), testing::Not(testing::Contains("Day 2 opens tomorrow.")));
    EXPECT_NE(TextOf("TaskDescription"), dayOne) << "the second day's tasks are shown";
}

// The trials open at the heading of the chapter they lead to, where the first heading stood out of sight above.
TEST_F(GreyButtonJourney, TheTrialsOpenAtTheirChaptersHeading) {
    EnterHall(4);
    Play("tap UIChapterChallengeForm \n wait 1");
    EXPECT_TRUE(Shows("1. Clover Meadow"));
    EXPECT_TRUE(LooksGrey("m_Btn_top"));
}

// The trials' button that scrolls to the top is grey while the list is there.
TEST_F(GreyButtonJourney, TheTrialsScrollUpIsGreyAtTheTop) {
    EnterHall(4);
    Play("tap UIChapterChallengeForm \n tap m_Btn_top \n wait 1");
    EXPECT_TRUE(LooksGrey("m_Btn_top"));
    Play("drag 375 1000 375 300 \n wait 2");
    EXPECT_FALSE(LooksGrey("m_Btn_top"));
    Play("tap m_Btn_top \n wait 1");
    EXPECT_TRUE(LooksGrey("m_Btn_top"));
}

// An invitation's stage that has not been reached says "Not yet" on a grey button.
TEST_F(GreyButtonJourney, AnInvitationsStageNotYetReachedIsGrey) {
    EnterHall();
    Play("tap UIInviteForm");
    EXPECT_EQ(TextOf("_statusBtnToDo"), "Not yet");
    EXPECT_TRUE(LooksGrey("_statusBtnToDo"));
}

} // namespace
