// What the social screens do with records that play against the local server never brings.
#include "playerdata/social/MailServerData.h"
#include "screens/social/mail/UIMailDetailForm.h"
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

} // namespace
