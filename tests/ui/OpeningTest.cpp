// The catalogue, the opener with its queue, and the life cycle that every form inherits.
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "framework/ui/UIComponent.h"
#include "screens/hall/UITopBarForm.h"
#include "tests/client/ScreenTest.h"
#include "ui/catalogue/Constant.h"
#include "ui/form/UIRoot.h"
#include "ui/forms/TipForms.h"

namespace {

using namespace ui::UIExtension;
using ui::EUIGroupName;
using ui::FormData;
using Id = ui::EUIFormId;
using testing::ElementsAre;

// The group counts below add up to 115, the same number as the id asserted for UINoticeForm, so
// adding or moving a form means changing these totals too.
TEST(Catalogue, HoldsEveryFormWithItsGroupAndFlags) {
    std::map<EUIGroupName, int> inGroup;
    int pausing = 0;
    for (const auto& [id, info] : ui::ConstantUI::uiForms()) {
        ++inGroup[info.UIGroupName];
        pausing += info.PauseCoveredUIForm;
        // Only these two forms may be on screen more than once. A second request for another form
        // finds the instance that is there.
        EXPECT_EQ(info.AllowMultiInstance, id == Id::UITipsForm || id == Id::UIAwardForm);
    }
    using enum EUIGroupName;
    EXPECT_EQ(inGroup, (std::map<EUIGroupName, int>{
                           {Panel, 32}, {Dialog, 8}, {PopUI, 67}, {Float, 5}, {Guide, 2}, {TopBar, 1}}));
    EXPECT_EQ(pausing, 40);
    EXPECT_EQ(static_cast<int>(Id::UINoticeForm), 115);
    // 116 is one past UINoticeForm. The lookup answers null for it, so a caller that dereferences
    // the result, as OpenAsPanel does, must pass an id that the catalogue has.
    EXPECT_EQ(ui::ConstantUI::GetUIFormInfo(Id{116}), nullptr);
    EXPECT_EQ(ui::ConstantUI::GetUIFormInfo<ui::UIHelpForm>()->AssetName, "UIHelpForm");
    EXPECT_EQ(GetAssetNameByUiFormId(Id::DialogForm),
              "Assets/Tolv/AssetsHotfix/BaseAssets/UI/UIForms/UIDialog/UIDialogForm.prefab");
    EXPECT_THAT(ui::Constant::Procedure::GetProcedureGroupNames(), ElementsAre("BusinessAssets"));
}

struct OpeningTest : tests::ScreenTest {
    // Any layout will do for a full-screen form.
    void OpenAsPanel(Id id) {
        // A copy, so that the group and the pausing set here hold for this one opening and the
        // catalogue's entry stays as it is for other tests.
        ui::UIFormInfo info = *ui::ConstantUI::GetUIFormInfo(id);
        info.UIGroupName = EUIGroupName::Panel;
        info.PauseCoveredUIForm = true;
        OpenUIForm(id, &info);
        driver.Wait(0.3f);
    }
};

// OpenUI returns a positive number only when it starts a new opening. A form still loading, a form
// already open and the id 0 all give 0.
TEST_F(OpeningTest, ASecondOpenOnlyRefocuses) {
    EXPECT_GT(OpenUI(Id::UIHelpForm), 0);
    EXPECT_EQ(OpenUI(Id::UIHelpForm), 0) << "still loading";
    driver.Wait(0.3f);
    EXPECT_EQ(OpenUI(Id::UIHelpForm), 0);
    // Read before any further frame: the second request has set the scale back below 1, which
    // shows that the open form starts its entrance again.
    EXPECT_LT(GetUI<ui::UIHelpForm>(Id::UIHelpForm)->AniNode->LocalScale().x, 1) << "pops in again";
    EXPECT_EQ(NeedWaitFormCountByGroupName(EUIGroupName::PopUI), 1);
    EXPECT_EQ(OpenUI(Id{0}), 0);
}

// The third argument asks for queueing. The toast holds the help form back, the help form holds
// the award form back, and each close lets one waiting form through, in the order of the requests.
TEST_F(OpeningTest, QueuedFormsWaitForTheirFamilyAndOpenOneForEachClose) {
    OpenTips("Hello");
    EXPECT_EQ(OpenUI(Id::UIHelpForm, nullptr, true), 0) << "a toast that is still loading counts";
    OpenUI(Id::UIGetAwardForm, nullptr, true);
    EXPECT_GT(OpenUI(Id::UIAdviceDetailForm, nullptr, true), 0) << "the Dialog group is no part of the family";

    // At 0.5 seconds the toast still blocks the queue. After 1.5 seconds in all it has gone, and
    // the first waiting form has had time to load.
    driver.Wait(0.5f);
    EXPECT_FALSE(IsOpen(Id::UIHelpForm));
    driver.Wait(1);
    EXPECT_TRUE(IsOpen(Id::UIHelpForm));
    EXPECT_FALSE(IsOpen(Id::UIGetAwardForm));
    driver.Tap("m_Btn_Ensure");
    EXPECT_TRUE(IsOpen(Id::UIGetAwardForm));
}

// The award form holds both requests back, and its close lets just one through. The banner was
// asked for first, yet the bubble is the one that opens.
TEST_F(OpeningTest, TheUnlockBannerLetsLaterRequestsGoFirst) {
    Open(Id::UIGetAwardForm);
    OpenUI(Id::UIFunctionUnlockForm, nullptr, true);
    OpenUI(Id::UIBubbleTipForm, nullptr, true);
    CloseUI(Id::UIGetAwardForm);
    driver.Wait(0.3f);
    EXPECT_TRUE(IsOpen(Id::UIBubbleTipForm));
    EXPECT_FALSE(IsOpen(Id::UIFunctionUnlockForm));
}

// The fourth argument names the anchor. The request is kept although the anchor is not open yet,
// and once the covering panel closes it is served without being made again.
TEST_F(OpeningTest, AnAnchoredRequestWaitsUntilItsAnchorIsInView) {
    EXPECT_EQ(OpenUI(Id::UIHelpForm, nullptr, false, Id::UILoginForm), 0);
    Open(Id::UILoginForm);
    OpenAsPanel(Id::UIAdviceDetailForm);
    // Has the waiting requests looked at now, so that the check below proves a refusal and not
    // merely that nothing had looked.
    CheckWaitFormToOpen();
    driver.Wait(0.3f);
    EXPECT_FALSE(IsOpen(Id::UIHelpForm)) << "the anchor is paused";
    CloseUI(Id::UIAdviceDetailForm);
    driver.Wait(0.3f);
    EXPECT_TRUE(IsOpen(Id::UIHelpForm));
}

// The player is at the anchor only while it is the screen in front: not while another screen is on its way, when the
// anchor shows for a moment between two, nor while one that does not pause it lies over it.
TEST_F(OpeningTest, AnAnchoredRequestWaitsWhileAnotherScreenIsInFrontOrOnItsWay) {
    Open(Id::UILoginForm);
    EXPECT_TRUE(CheckUiCanOpen(Id::UIHelpForm, false, Id::UILoginForm));
    // Unlike OpenAsPanel, this leaves PauseCoveredUIForm as the catalogue has it, so the login
    // form stays visible underneath.
    ui::UIFormInfo beside = *ui::ConstantUI::GetUIFormInfo(Id::UIAdviceDetailForm);
    beside.UIGroupName = EUIGroupName::Panel;
    OpenUIForm(Id::UIAdviceDetailForm, &beside);
    EXPECT_FALSE(CheckUiCanOpen(Id::UIHelpForm, false, Id::UILoginForm)) << "on its way";
    driver.Wait(0.3f);
    // Without this the refusal below could come from a paused anchor, which the test before
    // already covers.
    ASSERT_TRUE(GetUI(Id::UILoginForm)->Visible());
    EXPECT_FALSE(CheckUiCanOpen(Id::UIHelpForm, false, Id::UILoginForm)) << "in front";
    CloseUI(Id::UIAdviceDetailForm);
    driver.Wait(0.3f);
    EXPECT_TRUE(CheckUiCanOpen(Id::UIHelpForm, false, Id::UILoginForm));
}

// With login and advice open, a third panel closes advice and leaves login at the bottom. Asking
// for login again then closes the help panel above it, and returns 0 because login was open all
// along.
TEST_F(OpeningTest, AThirdPanelReplacesTheSecondAndTheTopBarFollows) {
    std::vector<Id> served;
    SetTopBarAction([&](Id id) { served.push_back(id); });
    EXPECT_EQ(Open(Id::UILoginForm).Depth(), 13100);
    OpenAsPanel(Id::UIAdviceDetailForm);
    OpenAsPanel(Id::UIHelpForm);
    EXPECT_FALSE(IsOpen(Id::UIAdviceDetailForm));
    EXPECT_TRUE(IsOpen(Id::UIHelpForm));

    // Drops what the three openings reported, so that only the return to the login form is
    // counted.
    served.clear();
    EXPECT_EQ(OpenUI(Id::UILoginForm), 0);
    EXPECT_FALSE(IsOpen(Id::UIHelpForm));
    EXPECT_THAT(served, ElementsAre(Id::UILoginForm));
    // The action holds a reference to the local list, so it must be taken away before the list
    // goes out of scope.
    SetTopBarAction({});
}

// A screen that comes to the front while the bar is still on its way has its own rule once the bar is there, as the
// hall's reopened screens do after a run; one that asked for a bar whose loading was given up has no say over the next.
TEST_F(OpeningTest, TheTopBarTakesTheRuleOfTheLastScreenThatAskedWhileItLoaded) {
    screens::UITopBarForm::SetTopBarAction();
    // Both requests come before the bar has loaded. The battle form's rule would show the head and
    // the bottom, the challenge form's hides them, and the later one must win.
    OpenTopBar(Id::UIMainBattleForm);
    OpenTopBar(Id::UIChapterChallengeForm);
    driver.Wait(0.3f);
    EXPECT_FALSE(Shown("m_Trans_Head"));
    EXPECT_FALSE(Shown("m_Trans_Bottom"));
    EXPECT_TRUE(Shown("Counter#2"));

    CloseAllForms();
    OpenTopBar(Id::UIMainBattleForm);
    OpenTopBar(Id::UIChapterChallengeForm);
    // Gives up the bar that the two requests were waiting for. Had the challenge form's rule
    // survived this, the head and the bottom would be hidden again below.
    UIManager().CloseAllLoadingUIForms();
    OpenTopBar(Id::UIMainBattleForm);
    driver.Wait(0.3f);
    EXPECT_TRUE(Shown("m_Trans_Head"));
    EXPECT_TRUE(Shown("m_Trans_Bottom"));
    screens::UITopBarForm::ClearTopBarAction();
}

TEST_F(OpeningTest, APopupOvershootsWhileTheGameIsPausedAndItsMaskClosesIt) {
    // At scale 0 game time stands still, so the entrance and the closing have to run on unscaled
    // time.
    engine::Time::SetScale(0);
    int closes = 0;
    OpenUI(Id::UIHelpForm, FormData({}, false, [&] { ++closes; }));
    driver.UntilForm("UIHelpForm");
    const engine::Node& body = *GetUI<ui::UIHelpForm>(Id::UIHelpForm)->AniNode;
    float largest = 0;
    // Samples the scale before each step, since the peak of 1.1 lasts too short a time to be met
    // by a single wait. After the 20 frames it must have settled at exactly 1.
    for (int frame = 0; frame < 20; ++frame, driver.Step())
        largest = std::max(largest, body.LocalScale().x);
    EXPECT_EQ(body.Name(), "Main");
    EXPECT_FLOAT_EQ(largest, 1.1f);
    EXPECT_EQ(body.LocalScale().x, 1);

    // This point lies on the popup's body, which must swallow the tap. The next one lies on the
    // mask outside it.
    driver.Tap(base::Vec2(375, 667));
    EXPECT_TRUE(IsOpen(Id::UIHelpForm));
    driver.Tap(base::Vec2(20, 20));
    EXPECT_FALSE(IsOpen(Id::UIHelpForm));
    EXPECT_EQ(closes, 1);
}

TEST_F(OpeningTest, AClosingPopupClosesWithItsSubFormsEvenIfADialogPausesIt) {
    auto& help = Open<ui::UIHelpForm>(Id::UIHelpForm);
    help.OpenSubForm(Id::UIAdviceDetailForm);
    driver.UntilForm("UIAdviceDetailForm");
    // No frame passes before the dialog is asked for, so the popup is still closing when the
    // dialog pauses it.
    help.Close();
    OpenCommonDialog("Sure?");
    driver.Wait(0.3f);
    EXPECT_FALSE(IsOpen(Id::UIHelpForm));
    EXPECT_FALSE(IsOpen(Id::UIAdviceDetailForm));
}

TEST_F(OpeningTest, AnAnimationDoesNotOutliveItsShowing) {
    // Starts a close of half a second, then closes the form at once. If the first one lived on, it
    // would shrink or close the form that is opened next.
    Open<ui::UIHelpForm>(Id::UIHelpForm).Close(0.5f);
    CloseUI(Id::UIHelpForm);
    driver.Step();
    const auto opening = OpenUIAsync<ui::UIHelpForm>(Id::UIHelpForm);
    // Longer than the half second, so a leftover of the earlier close would have shown itself by
    // now. The assertion after it guards the use of the result.
    driver.Wait(1);
    ASSERT_TRUE(IsOpen(Id::UIHelpForm));
    EXPECT_EQ(opening.Result()->AniNode->LocalScale().x, 1);
}

} // namespace
