/*
 * Checks the life of UI forms in one group by the order in which their hooks and events fire. A
 * form's logic notes its steps as asset name plus step, the fixture's event handlers add opened,
 * failed and closed, and a test compares the whole line that Trace() hands back and clears. After
 * noting, a form runs the action that the test may have put into `on` under that very note, which
 * is how forms get closed from inside hooks. Loads and queued events wait for a Step(), so a form
 * does not open within the call that asks for it.
 */
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIHelpers.h"
#include "tests/framework/FrameworkTest.h"

namespace framework {
namespace {

using tests::FrameworkTest;
using Hook = std::function<void(const std::string& note, UIForm& form)>;

struct NotingForm : UIFormLogic {
    // Set by Helper::InstantiateUIForm before the form gets its OnInit, which already calls it.
    Hook hook;

    void Note(const char* step) {
        const std::string note = GetUIForm()->UIFormAssetName() + step;
        FrameworkTest::Note(note);
        hook(note, *GetUIForm());
    }
    void OnInit(const base::Any&) override { Note(".init"); }
    // The base runs before the note, so an action in the hook finds the base's part of the opening
    // done.
    void OnOpen(const base::Any& data) override { UIFormLogic::OnOpen(data), Note(".open"); }
    void OnClose(bool isShutdown, const base::Any& data) override {
        UIFormLogic::OnClose(isShutdown, data), Note(isShutdown ? ".shutdown" : ".close");
    }
    void OnPause() override { UIFormLogic::OnPause(), Note(".pause"); }
    void OnResume() override { UIFormLogic::OnResume(), Note(".resume"); }
    void OnCover() override { Note(".cover"); }
    void OnReveal() override { Note(".reveal"); }
    void OnRefocus(const base::Any&) override { Note(".refocus"); }
};

class FormTest : public FrameworkTest {
protected:
    struct Helper : UIFormHelperBase {
        Hook hook;

        // The asset's content is not looked at: a file need only exist, so the fixture's are empty
        // strings.
        engine::Node* InstantiateUIForm(const engine::Asset&) override {
            engine::Node* node = engine::Node::Create();
            node->AddComponent<NotingForm>()->hook = hook;
            return node;
        }
    };

    FormTest() {
        assets->files = {{"A", ""}, {"B", ""}, {"C", ""}};
        ui.AddUIGroup("Panel");
        auto* helper = root->AddComponent<Helper>();
        helper->hook = [this](const std::string& note, UIForm& form) {
            // extract() takes the action out of the map before it runs, so it happens once, even
            // if what it does leads back into this hook.
            if (const auto action = on.extract(note)) action.mapped()(form);
        };
        ui.SetUIFormHelper(helper);
        auto& events = Get<EventComponent>();
        events.Subscribe<OpenUIFormSuccessEventArgs>([](auto& e) { Note("opened:" + e.UIFormAssetName); });
        events.Subscribe<OpenUIFormFailureEventArgs>([](auto& e) { Note("failed:" + e.UIFormAssetName); });
        events.Subscribe<CloseUIFormCompleteEventArgs>([](auto& e) { Note("closed:" + e.UIFormAssetName); });
    }

    int Open(const std::string& name, bool pauseCovered = false) {
        Trace();
        const int serialId = ui.OpenUIForm(name, "Panel", 0, pauseCovered);
        EXPECT_TRUE(ui.IsLoadingUIForm(name));
        Step();
        return serialId;
    }

    UIComponent& ui = Get<UIComponent>();
    std::map<std::string, std::function<void(UIForm&)>> on; // What to do, once, in the hook that makes that note.
};

TEST_F(FormTest, StackCoversPausesAndComesBack) {
    Open("A");
    EXPECT_EQ(Trace(), "A.init A.open A.resume A.reveal opened:A");
    Open("B");
    EXPECT_EQ(Trace(), "B.init B.open B.resume B.reveal A.cover opened:B");
    const int c = Open("C", true);
    // A is paused along with B, since C pauses what lies beneath it, but is not covered again: B
    // had covered it already.
    EXPECT_EQ(Trace(), "C.init C.open C.resume C.reveal B.cover B.pause A.pause opened:C");
    EXPECT_FALSE(ui.GetUIForm("A")->GetNode()->ActiveSelf());
    EXPECT_EQ(ui.GetUIForm(c)->DepthInUIGroup(), 3);

    ui.RefocusUIForm(ui.GetUIForm("A"));
    // From the bottom the stack is now B, C, A. C still holds B paused, so B gets no call.
    EXPECT_EQ(Trace(), "A.resume A.reveal C.cover A.refocus");
    ui.CloseUIForm(c);
    ui.CloseUIForm(c);
    Step();
    // C was covered already and goes without a cover; B resumes but stays covered by A. The second
    // close of the same id adds nothing.
    EXPECT_EQ(Trace(), "C.pause C.close B.resume closed:C");

    engine.Shutdown();
    EXPECT_EQ(Trace(), "B.pause B.shutdown A.cover A.pause A.shutdown");
}

TEST_F(FormTest, InstanceIsReusedUntilItExpires) {
    const int first = Open("A");
    const base::Ref<UIForm> form = ui.GetUIForm(first);
    ui.CloseUIForm(first);
    Step();

    const int second = Open("A");
    EXPECT_EQ(Trace(), "A.open A.resume A.reveal opened:A");
    // The old id no longer names a form, although the same instance is open again under the new
    // one.
    ui.CloseUIForm(first);
    EXPECT_EQ(ui.GetUIForm(second), form.Get());

    ui.CloseUIForm(second);
    Run(125);
    EXPECT_FALSE(form);
    Open("A");
    // Three openings, two reads: the second took the idle instance, the third came after it had
    // expired.
    EXPECT_EQ(assets->reads["A"], 2);
}

TEST_F(FormTest, CancelledAndMissingFormsNeverOpen) {
    // Closed before the Step() that would load them, so neither an init nor, for the missing one,
    // a failure is noted.
    ui.CloseUIForm(ui.OpenUIForm("A", "Panel"));
    ui.CloseUIForm(ui.OpenUIForm("Missing", "Panel"));
    Open("Absent");
    EXPECT_EQ(Trace(), "failed:Absent");
    EXPECT_TRUE(ui.GetAllLoadingUIFormSerialIds().empty());
    EXPECT_THROW(ui.OpenUIForm("A", "Nowhere"), std::invalid_argument);
}

TEST_F(FormTest, HooksMayCloseForms) {
    const auto closeSelf = [this](UIForm& form) { ui.CloseUIForm(&form); };
    Open("A");
    on["B.open"] = closeSelf;
    Open("B", true);
    // B closes itself before A is touched, so A is neither covered nor paused, although B was
    // opened to pause what it covers. Both events still come.
    EXPECT_EQ(Trace(), "B.init B.open B.close opened:B closed:B");

    on["B.resume"] = closeSelf;
    Open("B", true);
    EXPECT_EQ(Trace(), "B.open B.resume B.pause B.close opened:B closed:B");

    on["C.init"] = closeSelf;
    Open("C");
    // A form closed in its init is not opened and fires neither event.
    EXPECT_EQ(Trace(), "C.init");

    on["C.open"] = [this](UIForm&) { ui.CloseUIForm(ui.GetUIForm("A")); };
    Open("C");
    // There is no C.init, since the instance closed above was kept. A leaves in the middle of C's
    // opening, which then carries on.
    EXPECT_EQ(Trace(), "C.open A.cover A.pause A.close C.resume C.reveal opened:C closed:A");
}

} // namespace
} // namespace framework
