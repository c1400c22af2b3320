// Taps as a hand makes them: one that slides a little on its way.
#include "tests/client/JourneyTest.h"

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

} // namespace
