// What the game hands to the desktop round it: shared invitations and copies go to the clipboard, pages to the browser.
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "tests/client/DeviceDouble.h"
#include "tests/client/JourneyTest.h"
#include "ui/forms/UIServerListForm.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct DesktopJourney : tests::JourneyTest {
    DesktopJourney() { EnterHall(); }
    tests::DeviceDouble& device = tests::DeviceDouble::Install();
};

// A share and a copy both go to the clipboard, and each is reported done only if the text got there. A desktop has no
// share sheet, so the player is told to paste the invitation.
TEST_F(DesktopJourney, WhatGoesToTheClipboardIsReportedDoneOnlyWhenItGotThere) {
    const struct {
        std::string form, button, shown, prefix, done, failed;
    } cases[] = {
        {"UIInviteForm", "m_Btn_Invite", "m_TxtM_InviteCode", "Invite code: ", "Copied: paste it to share",
         "Share failed"},
        {"UISettingPlayerInfoForm", "m_Btn_IDCopy", "m_TxtM_ID", "", "Copy successful", "Copy failed"},
    };
    for (const auto& [form, button, shown, prefix, done, failed] : cases) {
        SCOPED_TRACE(button);
        device.clipboardWorks = true;
        Play("tap " + form);
        const std::string text = TextOf(shown);
        ASSERT_FALSE(text.empty());
        Play("tap " + button);
        EXPECT_EQ(device.clipboard, prefix + text);
        EXPECT_THAT(Toasts(), ElementsAre(done));

        Play("wait 3");
        device.clipboard.clear();
        device.clipboardWorks = false;
        Play("tap " + button);
        EXPECT_EQ(device.clipboard, "");
        EXPECT_THAT(Toasts(), ElementsAre(failed));
        Play("wait 3");
        Play("dismiss");
    }
}

TEST_F(DesktopJourney, SupportOpensItsPageOrSaysThatNothingCould) {
    Play("tap UISettingPlayerInfoForm \n tap m_Btn_KeFu");
    const std::string page = shell::CustomGameEntry::GameConfig()->CustomerServiceUrl;
    EXPECT_THAT(device.opened, ElementsAre(page));
    EXPECT_THAT(Toasts(), IsEmpty());

    device.browserWorks = false;
    Play("tap m_Btn_KeFu");
    EXPECT_THAT(Toasts(), ElementsAre("Could not open the browser"));

    // Only web addresses are handed on.
    Play("wait 3");
    shell::CustomGameEntry::GameConfig()->CustomerServiceUrl = "file:///etc/passwd";
    Play("tap m_Btn_KeFu");
    EXPECT_EQ(device.opened.size(), 2u);
    EXPECT_THAT(Toasts(), ElementsAre("Could not open the browser"));
}

TEST_F(DesktopJourney, TheServerListOpensOnTheServerThePlayerIsOn) {
    ASSERT_EQ(shell::CustomGameEntry::GameConfig()->currentServerNum(), 2);
    Play("tap UISettingPlayerInfoForm \n tap m_Btn_XuanFu");
    EXPECT_EQ(TextOf("m_TxtM_Chosen"), "Next login: Ember Dunes");
    const auto* marked = base::Deref(drive::Driver::Find("SelectedMark")).GetComponentInParent<ui::ServerItem>();
    EXPECT_EQ(base::Deref(marked).Data().name, "Ember Dunes");
    // Choose is grey on the server already chosen, and lights up on another.
    EXPECT_TRUE(LooksGrey("m_Btn_Ensure"));
    Play("tap \"Whisper Woods\"");
    EXPECT_FALSE(LooksGrey("m_Btn_Ensure"));
    Play("tap \"Ember Dunes\"");
    EXPECT_TRUE(LooksGrey("m_Btn_Ensure"));
    // Choosing again at once keeps the player where they are.
    Play("tap m_Btn_Ensure");
    EXPECT_EQ(TextOf("m_TxtM_Chosen"), "Next login: Ember Dunes");
}

} // namespace
