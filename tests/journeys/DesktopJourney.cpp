// What the game hands to the desktop round it: shared invitations go to the clipboard, pages to the browser.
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

TEST_F(DesktopJourney, AnInvitationIsSharedOnlyWhenItReachedTheClipboard) {
    Play("tap UIInviteForm");
    const std::string code = TextOf("m_TxtM_InviteCode");
    ASSERT_FALSE(code.empty());
    Play("tap m_Btn_Invite");
    EXPECT_EQ(device.clipboard, "Invite code: " + code);
    EXPECT_THAT(Toasts(), ElementsAre("Share succeeded"));

    Play("wait 3");
    device.clipboard.clear();
    device.clipboardWorks = false;
    Play("tap m_Btn_Invite");
    EXPECT_THAT(Toasts(), ElementsAre("Share failed"));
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
    // Choosing again at once keeps the player where they are.
    Play("tap m_Btn_Ensure");
    EXPECT_EQ(TextOf("m_TxtM_Chosen"), "Next login: Ember Dunes");
}

} // namespace
