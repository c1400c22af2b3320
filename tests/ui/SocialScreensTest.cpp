// What the social screens do with records that play against the local server never brings.
#include "engine/widgets/InputField.h"
#include "playerdata/social/MailServerData.h"
#include "screens/social/club/UIAllianceCreateForm.h"
#include "screens/social/mail/UIMailDetailForm.h"
#include "tests/client/DeviceDouble.h"
#include "tests/client/ScreenTest.h"

namespace {

using enum ui::EUIFormId;
using SocialScreensTest = tests::ScreenTest;

TEST_F(SocialScreensTest, AMailThatHasGoneClosesItsLetter) {
    server::Block<playerdata::MailServerData>().mail(
        base::Json::parse(R"([{"id":5,"title":"Still here","bool_read":1,"send_time":1741176000}])"));
    using Which = screens::UIMailDetailForm::MailDetailFormData;
    for (const auto& [which, stays] : {std::pair(Which{5, false}, true),
                                       {Which{6, false}, false},
                                       {Which{5, true}, false},
                                       {Which{0, false}, false}}) {
        ui::UIExtension::OpenUI(UIMailDetailForm, ui::FormData(which));
        driver.Wait(0.5f);
        EXPECT_EQ(IsOpen(UIMailDetailForm), stays) << which.mailId << (which.isPublicMail ? " public" : "");
        if (stays) EXPECT_EQ(TextOf("m_TxtM_Title"), "Still here");
        CloseAllForms();
    }
}

// The longest name that founding takes is one UTF-16 unit short of the setting of 12, and the field holds no more, so
// that whatever fits in it is taken. An emoji is two units, and is never cut in half.
TEST_F(SocialScreensTest, TheClubNameFieldHoldsNoMoreThanFoundingTakes) {
    for (const auto& [typed, kept] : {std::pair<std::string, std::string>("Frog Pond 🐸", "Frog Pond "),
                                      {"Frog 🐸 Pond", "Frog 🐸 Pon"},
                                      {"Frog Pond Co", "Frog Pond C"},
                                      {"Frog 🐸 Po", "Frog 🐸 Po"}}) {
        auto& form = Open<screens::UIAllianceCreateForm>(UIAllianceCreateForm);
        form.m_Input_NameInput->SetText("");
        Play("tap m_Input_NameInput \n type " + typed);
        EXPECT_EQ(form.m_Input_NameInput->Text(), kept) << typed;
        Play("tap m_Btn_Create");
        EXPECT_THAT(Toasts(), testing::Not(testing::Contains("Club name length too long"))) << typed;
        CloseAllForms();
    }
}

// Without the publisher there is no share sheet either, so the invitation goes to the clipboard as it would there, and
// the player is told to paste it: no word of an editor.
TEST_F(SocialScreensTest, WithoutThePublisherAnInvitationIsCopiedToPaste) {
    auto& device = tests::DeviceDouble::Install();
    Open(UIInviteForm);
    const std::string code = TextOf("m_TxtM_InviteCode");
    ASSERT_FALSE(code.empty());
    Play("tap m_Btn_Invite");
    EXPECT_EQ(device.clipboard, "Invite code: " + code);
    EXPECT_THAT(Toasts(), testing::ElementsAre("Copied: paste it to share"));

    Play("wait 3");
    device.clipboardWorks = false;
    Play("tap m_Btn_Invite");
    EXPECT_THAT(Toasts(), testing::ElementsAre("Share failed"));
}

} // namespace
