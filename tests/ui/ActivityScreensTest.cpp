// What the activity screens make of records that play against the local server does not bring about.
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/progress/DailyParamsServerData.h"
#include "playerdata/progress/TaskServerData.h"
#include "playerdata/social/AdvertisementServerData.h"
#include "screens/hall/activities/UIPatrolForm.h"
#include "tests/client/ScreenTest.h"
#include "ui/widgets/UIButtonSuper.h"

namespace {

using base::Json;
using server::Block;
using enum ui::EUIFormId;
using ActivityScreensTest = tests::ScreenTest;

// Three free quick patrols a day, then two after an ad, or as many as the player likes with the lifetime card.
TEST_F(ActivityScreensTest, TheQuickPatrolOffersWhatIsLeftOfTheDay) {
    struct Case {
        int infinity, freeUsed, adsWatched;
        bool free, ad, unlimited;
        std::string count;
        bool adUsable;
    };
    const Case cases[] = {{1, 9, 9, true, false, true, "", false},
                          {0, 2, 0, true, false, false, "1/3", true},
                          {0, 3, 1, false, true, false, "1/2", true},
                          {0, 4, 2, false, true, false, "0/2", false}};
    const int adId = config::Tb().TbBasic->GetIntValue("idle_fast_advertisement_id");
    for (const Case& c : cases) {
        Block<playerdata::AttributeServerData>().attribute({{"attribute", {{"idle_fast_infinity", c.infinity}}}});
        Block<playerdata::DailyParamsServerData>().daily_params(
            Json::array({{{"params_type", "idle_fast"}, {"points", c.freeUsed}}}));
        Block<playerdata::AdvertisementServerData>().advertisement(
            Json::array({{{"advertisement_id", adId}, {"times", c.adsWatched}}}));
        auto& patrol = Open<screens::UIPatrolForm>(UIPatrolForm);
        const std::string label = "used " + std::to_string(c.freeUsed) + ", ads " + std::to_string(c.adsWatched);
        EXPECT_EQ(Shown("m_Btn_start"), c.free) << label;
        EXPECT_EQ(Shown("m_Btn_startAD"), c.ad) << label;
        EXPECT_EQ(Shown("m_Trans_infinitytitle"), c.unlimited) << label;
        EXPECT_EQ(Shown("m_TxtM_count"), !c.unlimited) << label;
        if (!c.unlimited) EXPECT_EQ(TextOf("m_TxtM_count"), c.count) << label;
        if (c.ad) EXPECT_EQ(patrol.m_Btn_startAD->Interactable(), c.adUsable) << label;
        CloseAllForms();
    }
}

// The handbook keeps its claims in the "sign_in" task record; without one, nothing is known of any enemy.
TEST_F(ActivityScreensTest, WithoutItsTaskRecordTheHandbookKnowsNoEnemy) {
    Block<playerdata::TaskServerData>().task(Json::array());
    Open(UIHandBookForm);
    EXPECT_FALSE(Shown("Slime"));
    EXPECT_TRUE(Shown("????"));
    EXPECT_FALSE(Shown("_redDotGo"));
}

} // namespace
