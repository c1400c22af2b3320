/*
 * Shows one mail and claims what is attached to it. RefreshData reads the mail from the local
 * store and sets the controls; for an unopened mail with no attachments it also sends the claim
 * itself. The answer comes back through OnClaimed to RefreshData, and that circle ends once the
 * stored state is neither kUnread nor kSeen.
 */
#include "screens/social/mail/UIMailDetailForm.h"

#include "config/content/ItemTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/social/MailServerData.h"
#include "screens/social/SocialUtil.h"
#include "server/commands/WebApi.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {

using namespace social;

// ItemConfig can use _itemId because the class declares _itemId first, and members are initialised
// in that order.
MailAwardItemData::MailAwardItemData(int itemId, int count)
    : _itemId(itemId), _count(count), ItemConfig(config::Tb().TbItem->GetOrDefault(_itemId)) {}

void MailAwardItem::ShowByData() {
    if (_data.ItemConfig)
        ui::UtilExtensionsSetSprite::SetSpriteInUISprites(Icon, ui::EAtlasCollection::Item, _data.ItemConfig->Icon);
    ui::SetText(TextCount, _data.ItemCount());
}

void UIMailDetailForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // Missing user data gives an id of 0, which closes the form below.
    const MailDetailFormData which = UserData<MailDetailFormData>().value_or(MailDetailFormData());
    _mailId = which.mailId;
    _isPublicMail = _mailId != 0 && which.isPublicMail;
    if (_mailId == 0) return Close();
    RefreshData();
}

void UIMailDetailForm::RefreshData() {
    constexpr int kUnread = 0, kRead = 1, kSeen = 99;
    _mail = server::Block<playerdata::MailServerData>().GetMailById(_mailId, _isPublicMail);
    // The mail may be gone from the store, also when this runs again after a claim.
    if (!_mail) return Close();
    ui::SetText(m_TxtM_Title, _mail->title);
    ui::SetText(m_TxtM_Content, _mail->content);

    ui::ItemPairs awards;
    for (const auto& [itemId, amount, text] : _mail->award)
        awards.emplace_back(itemId, amount);
    ui::Creator::CreateDefaultItemList(awards, AwardList);
    const int state = _mail->bool_read;
    ui::SetShown(m_Btn_Get, !awards.empty() && state != kRead);
    ui::SetShown(AwardList, !awards.empty() && state == kUnread);
    if (awards.empty() && (state == kUnread || state == kSeen)) Btn_GetEvent();
}

void UIMailDetailForm::Btn_GetEvent() {
    // Public mails have their own request, so the id is only meaningful together with this flag.
    if (_isPublicMail)
        server::Api().receive_public_mail(_mailId, {this, &UIMailDetailForm::OnClaimed});
    else
        server::Api().receive_mail(_mailId, {this, &UIMailDetailForm::OnClaimed});
}

void UIMailDetailForm::OnClaimed(const base::Json& awards) {
    ShowAwards(awards);
    // The awards are shown in any case, but the controls are touched only if the form is still
    // available when the answer arrives.
    if (Available()) RefreshData();
}

void UIMailDetailForm::Btn_CloseEvent() {
    _mail = nullptr;
    Close();
}

} // namespace screens
