/*
 * Lists the player's mails, opens the one that is tapped, and claims or deletes in bulk. RefreshUI
 * builds the rows afresh from the mail store, both when the form is revealed and after a bulk
 * request succeeds. Each row holds its own copy of the mail, from which OnSelectItem takes the id
 * for the detail form.
 */
#include "screens/social/mail/UIMailForm.h"

#include "playerdata/social/MailServerData.h"
#include "screens/social/SocialUtil.h"
#include "screens/social/mail/UIMailDetailForm.h"
#include "server/commands/WebApi.h"
#include "shell/data/DataUtil.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

namespace {

constexpr int kAllMail = 0;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr base::Color kReadColor{0.1f, 0.42f, 0.26f, 1}, kUnreadColor{0.34f, 0.4f, 0.52f, 1};

// By default a mail expires a configured number of days after it was sent. A public mail uses the
// expiry time of its own row instead, and falls back to the default if that row is not found.
std::string ExpiryText(const server::Mail& mail) {
    std::int64_t expiry = mail.send_time + Basic(BasicName::MESSAGE_AGING) * kSecondsPerDay;
    if (mail.isPublicMail)
        if (const auto row = server::Block<playerdata::MailServerData>().GetPublicMailById(mail.publicMailId))
            expiry = row->expire_time;
    // Only whole days count: 129600 seconds left gives 1, while anything under 86400 gives 0 and
    // reads "Expired".
    const std::int64_t days = (expiry - shell::TimeUtils::BeiJingTimeStampSeconds()) / kSecondsPerDay;
    return days <= 0 ? "Expired" : base::Format("Expires After {0} Days", days);
}

} // namespace

UIMailItemData::UIMailItemData(const std::shared_ptr<server::Mail>& mail) {
    // A null mail is logged and leaves a row of default values, so the list keeps its length and
    // its indexes.
    if (!mail) {
        startup::Logger::Error("Mail is null !!");
        return;
    }
    Mail = *mail;
    IsShowRedPoint = mail->bool_read != 0;
    IsHasAward = !mail->award.empty();
}

void UIMailItem::ShowByData() {
    const server::Mail& mail = _data.Mail;
    ui::SetText(title, mail.title);
    ui::SetText(content, mail.content);

    // Here any state other than 0 counts as opened, while the icon and red dot below need exactly
    // 1. A mail in state 99 therefore says "Read" but keeps its unread look and its dot.
    const bool opened = mail.bool_read != 0, waiting = !opened && _data.IsHasAward;
    ui::SetText(expireTime, waiting ? ExpiryText(mail) : "");
    ui::SetText(date, waiting
                          ? shell::TimeUtils::DateTimeToYYMMDD(shell::Util::TimeStampConverter(mail.send_time).Time())
                          : "");
    // The status gives way to the expiry and date: an unopened mail with an award shows those two,
    // and any other mail shows only the status.
    ui::SetText(readStatus, waiting ? "" : opened ? "Read" : "Unread");
    readStatus->color = opened ? kReadColor : kUnreadColor;

    const bool read = mail.bool_read == 1;
    // Being read wins over having an award, so a claimed mail loses its award icon.
    icon->sprite = read ? IconRead : _data.IsHasAward ? IconAward : IconUnRead;
    itemBG->sprite = read ? readSprite : unreadSprite;
    ui::SetShown(RedDotGo, !read);
}

void UIMailForm::OnReveal() {
    UIFixBaseForm::OnReveal();
    RefreshUI();
}

void UIMailForm::RefreshUI() {
    const auto mails = server::Block<playerdata::MailServerData>().ReadData();
    _mailItemList->Show(std::vector<UIMailItemData>(mails.begin(), mails.end()), {this, &UIMailForm::OnSelectItem}, -1,
                        false);
    ui::SetShown(EmptyObject, mails.empty());
    // Each of the two buttons is grey while it has nothing to do: no mail waits to be claimed, or none has been read.
    const auto any = [&mails](bool read) {
        // Compares with exactly 1, so states 0 and 99 both count as not read. With only those two
        // in the list, Get is active and Delete is grey; with no mails both are grey.
        return std::ranges::any_of(mails, [read](const auto& mail) { return (mail->bool_read == 1) == read; });
    };
    shell::DataUtil::SetUIGray(m_Btn_Get->GetNode(), !any(false));
    shell::DataUtil::SetUIGray(m_Btn_Delete->GetNode(), !any(true));
}

void UIMailForm::OnSelectItem(int index) {
    const server::Mail mail = _mailItemList->GetData(index)->GetData<UIMailItemData>().Mail;
    // Public and personal mails are identified by different fields, so the flag has to travel with
    // the id for the detail form to find the right mail.
    const UIMailDetailForm::MailDetailFormData which{mail.isPublicMail ? mail.publicMailId : mail.id,
                                                     mail.isPublicMail};
    UIExtension::OpenUI(ui::EUIFormId::UIMailDetailForm, ui::FormData(which));
}

void UIMailForm::Btn_GetEvent() {
    const auto onClaimed = [this](const base::Json& awards) {
        // The rows are rebuilt before the awards are shown, so the list already has the new states
        // by then.
        RefreshUI();
        ShowAwards(awards);
    };
    server::Api().receive_mail_batch(kAllMail, {this, onClaimed});
}

void UIMailForm::Btn_DeleteEvent() {
    server::Api().delete_mail_batch(kAllMail, {this, &UIMailForm::RefreshUI});
}

void UIMailForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
