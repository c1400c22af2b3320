// Taps as a hand makes them: one that slides a little on its way, and quick ones on popups that come up one over the
// other.
#include "backend/Command.h"
#include "engine/time/Time.h"
#include "shell/data/DataUtil.h"
#include "tests/client/JourneyTest.h"
#include "tools/drive/Sight.h"
#include "ui/UIExtension.h"
#include "ui/params/AwardData.h"

namespace {

using base::Vec2;

struct TapJourney : tests::JourneyTest {
    // Presses there, slides by `by` in four moves, as a mouse reports its way, and lets go.
    void SlidingTap(Vec2 at, Vec2 by) {
        driver.Press(at);
        for (int step = 1; step <= 4; ++step)
            driver.MoveTo(at + by * (static_cast<float>(step) / 4));
        driver.Release(at + by);
        driver.Wait(1);
    }
    static int AwardsOpen() {
        return static_cast<int>(std::ranges::count(drive::OpenForms(), "UIAwardForm", &drive::OpenForm::name));
    }
};

// A click that slides on its way is a click, up to a touch screen's slop and beyond, as long as it ends on the button
// and nothing under it scrolls: where one of 8 points did nothing. What scrolls still takes a press that goes that far.
TEST_F(TapJourney, APressThatSlidesOnAButtonStillClicksIt) {
    EnterHall();
    for (const Vec2& by : {Vec2{14, 0}, Vec2{0, -14}, Vec2{-10, 10}, Vec2{40, 0}}) {
        SlidingTap(driver.PointOn("UITaskForm"), by);
        ASSERT_TRUE(IsOpen("UITaskForm")) << "a press that slid by " << by.x << ", " << by.y << " did nothing";
        Play("dismiss");
    }

    // Up the list of the day's tasks, from the button of one of its rows, which would lead to that task.
    Play("tap UITaskForm");
    const base::Json before = drive::State(driver)["forms"];
    SlidingTap(driver.PointOn("_statusBtnToDo"), {0, 60});
    EXPECT_EQ(drive::State(driver)["forms"], before) << "a row was clicked by scrolling its list";
}

// Two rewards at once, as a claim that brings a level too: the upper takes a tap on its dark area a second after it
// began to open, and the one below it at once when the upper has gone, without coming in and waiting all over again.
TEST_F(TapJourney, AwardPopupsOneOverTheOtherEachTakeATapASecondAfterTheyOpened) {
    EnterHall();
    const base::Json awards = base::Json::array({base::Json::array({backend::kMoney, 100})});
    shell::DataUtil::OpenUIAward(awards);
    driver.Wait(0.5f);
    shell::DataUtil::OpenUIAward(awards);
    const float opened = engine::Time::UnscaledNow();
    driver.Step();
    ASSERT_EQ(AwardsOpen(), 2);

    // The dark area, clear of the popup's rewards and buttons.
    constexpr Vec2 kDark{375, 100};
    driver.Wait(1.02f - (engine::Time::UnscaledNow() - opened));
    driver.QuickTap(kDark);
    driver.Wait(0.3f);
    ASSERT_EQ(AwardsOpen(), 1) << "the upper popup took no tap a second after it began to open";
    driver.QuickTap(kDark);
    driver.Wait(0.3f);
    EXPECT_EQ(AwardsOpen(), 0) << "the popup below waited again once the upper had gone";

    // Opened again while it is up, a popup comes in once more, but takes the next tap at once.
    const auto levelUp = [] {
        ui::UIExtension::OpenUI(ui::EUIFormId::UIUpgradeForm,
                                ui::FormData(ui::UpgradeData::Create({{backend::kMoney, 100}}, 2)));
    };
    levelUp();
    Play("until form UIUpgradeForm \n wait 1.5");
    levelUp();
    driver.Step();
    driver.QuickTap(kDark);
    driver.Wait(0.3f);
    EXPECT_FALSE(IsOpen("UIUpgradeForm")) << "a refocus started the wait again";
}

} // namespace
