/*
 * Builds a client-side mail from a public one and refreshes a held mail from a newer copy.
 */
#include "server/records/MailRecords.h"

#include "playerdata/social/ReceivedPublicMailServerData.h"
#include "server/routing/BlockSupport.h"

namespace server {

std::shared_ptr<Mail> Mail::CreateByConfig(const PublicMail& publicMail) {
    const auto& marks = Block<playerdata::ReceivedPublicMailServerData>();
    auto mail = std::make_shared<Mail>();
    // Empty text is skipped before parsing and leaves the award list empty.
    if (!publicMail.award.empty()) {
        const auto award = DataUtil::CreateAwardByAwardStr(publicMail.award);
        mail->award.assign(award.begin(), award.end());
    }
    mail->isPublicMail = true;
    // The public id goes here and id stays 0, so look such a mail up by publicMailId.
    mail->publicMailId = publicMail.id;
    mail->title = publicMail.title;
    mail->content = publicMail.content;
    mail->send_time = publicMail.send_time;
    // A deleted public mail counts as read too.
    mail->bool_read = marks.GetIsReaded(publicMail.id) || marks.GetIsDeleted(publicMail.id) ? 1 : 0;
    return mail;
}

void Mail::UpdateData(const Mail& other) {
    award = other.award;
    bool_read = other.bool_read;
}

} // namespace server
