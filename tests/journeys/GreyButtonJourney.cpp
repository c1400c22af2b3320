// Buttons that can do nothing now, found by tapping as a player does: each is grey, or says why when tapped.
#include "tests/client/JourneyTest.h"

namespace {

using testing::ElementsAre;

struct GreyButtonJourney : tests::JourneyTest {
    GreyButtonJourney() { EnterHall(); }
};

// The four actions of Follow Us are a video platform's, which this game has not: the action button is grey on every
// tab and says why, nothing can be claimed, and the tabs still switch.
TEST_F(GreyButtonJourney, FollowUsSaysThatOnlyAVideoPlatformCanAct) {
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

} // namespace
