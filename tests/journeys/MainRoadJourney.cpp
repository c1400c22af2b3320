// A new player's first sitting, from an empty home to a purchase and a second launch. Nothing but pointer events moves
// it on, and the stored player is only read.
#include "tests/client/JourneyTest.h"

namespace {

using backend::kEnergy, backend::kJade, backend::kMoney;
using drive::Driver;

class MainRoadJourney : public tests::JourneyTest {
protected:
    // Taps beside each popup, skips the guides and sits the banners out, until the hall has been free for a while:
    // for longer than a popup that waits for a free hall takes to try again. Answers what it saw.
    std::set<std::string> TapThroughPopups() {
        constexpr int kCalmLooks = 6, kMostLooks = 100;
        std::set<std::string> seen;
        for (int looks = 0, calm = 0; calm < kCalmLooks; ++looks) {
            const std::string front = drive::State(driver)["forms"].back();
            if (looks == kMostLooks) throw std::runtime_error(front + " does not go away");
            calm = front == "UITopBarForm" ? calm + 1 : 0;
            if (calm == 0) seen.insert(front);
            if (front.ends_with("GuideForm"))
                Play("tap Skip");
            else if (calm == 0 && front != "UIFunctionUnlockForm")
                driver.Tap(base::Vec2{375, 20});
            driver.Wait(0.5f);
        }
        return seen;
    }
};

TEST_F(MainRoadJourney, FromTheFirstLaunchToAPurchaseThatOutlastsARestart) {
    Play("login \n until procedure ProcedureBattle");
    ASSERT_EQ(Play("play 300")["won"], true);
    EXPECT_GT(Owned(kMoney), 1000);
    EXPECT_THAT(TapThroughPopups(),
                testing::UnorderedElementsAre("UIUpgradeForm", "UIFirstRechargeForm", "UINoticeForm",
                                              "UIFunctionUnlockForm", "UIGemGuideForm", "UISpriteGuideForm"));
    EXPECT_EQ(TextOf("m_TxtM_lv"), "2");
    EXPECT_EQ(TextOf("m_ContentTmp"), "Chapter 2");
    // Marked as soon as the tutorial is over, though nothing was bought yet: the free gold of the shop.
    EXPECT_TRUE(Shows("UIStoreForm/RedDot/Dot"));

    const int stamina = Owned(kEnergy);
    Play("tap m_Btn_start \n until procedure ProcedureBattle");
    EXPECT_EQ(Owned(kEnergy), stamina - 5);
    ASSERT_EQ(Play("play 400")["won"], true);
    EXPECT_THAT(TapThroughPopups(), testing::IsSupersetOf({"UIFunctionUnlockForm", "UIPopupGiftForm"}));
    // The same hall as before the run, which has moved on with the player.
    EXPECT_EQ(TextOf("m_ContentTmp"), "Chapter 3");
    EXPECT_TRUE(Shows("UIFundForm"));

    Play("tap m_GetRewardBtn \n tap ChapterBox");
    TakeAward();

    const int jade = Owned(kJade);
    Play("tap UIStoreForm \n tap m_OneBtn");
    driver.Until([] { return Driver::CanTap("m_CloseBtn"); }, "the chest to open");
    Play("tap m_CloseBtn");
    ScrollTo("Forge Stone");
    Play("tap \"Forge Stone\" \n tap m_Btn_Sure");
    TakeAward();
    Play("tap Counter#0 \n tap \"Pinch of Diamonds\"");
    Pay();
    TakeAward();
    EXPECT_EQ(Owned(kJade), jade - 80 + 60 + 60);

    const base::Json before = Play("state");
    driver.Relaunch();
    Play("login \n until procedure ProcedureMainScene \n until form UITopBarForm");
    TapThroughPopups();
    const base::Json after = Play("state");
    for (const char* field : {"id", "chapter", "level", "exp", "money", "jade"})
        EXPECT_EQ(after["main"][field], before["main"][field]) << field;
    EXPECT_EQ(base::Json::diff(before["items"], after["items"]), base::Json::array());
    EXPECT_THAT(Stored().user_chapter.chapter_box, testing::ElementsAre(11));
    EXPECT_TRUE(Shows("m_Btn_PopupGift"));
    Play("tap UIStoreForm");
    ScrollTo("Forge Stone");
    EXPECT_TRUE(Shows("Daily 1/5"));
}

} // namespace
