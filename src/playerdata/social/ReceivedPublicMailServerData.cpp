/*
 * Keeps which public mails the player has claimed or deleted, and turns the published mails that
 * still show into Mail records. The published list is read from MailServerData, whose ReadData in
 * turn calls GetPublicMails here.
 */
#include "playerdata/social/ReceivedPublicMailServerData.h"

#include "playerdata/social/MailServerData.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void ReceivedPublicMailServerData::received_public_mail(const Json& data) {
    // A payload that yields null replaces the record too. GetIsDeleted then answers false, so no
    // mail counts as deleted.
    _data = FromJson<std::shared_ptr<RecievedPublicMail>>(data);
    if (!_data) Logger::Error(kMissingData);
}

void ReceivedPublicMailServerData::_received_public_mail(const Json& data) {
    // Stops here on null so that the held record survives, as received_public_mail would overwrite
    // it.
    if (data.is_null())
        Logger::Error(kMissingData);
    else
        received_public_mail(data);
}

void ReceivedPublicMailServerData::DataUpdated() {
    Snapshot().received_public_mail = _data;
}

FirstCalculators ReceivedPublicMailServerData::AddFirstCalRedDot() {
    return {{EFirstType::received_public_mail, {this, &ReceivedPublicMailServerData::CaculateRedDot}}};
}

bool ReceivedPublicMailServerData::checkIsShowPublicMail(const PublicMail& mail) {
    return TimeUtils::CheckIsInRange(mail.send_time, mail.expire_time) &&
           !Block<ReceivedPublicMailServerData>().GetIsDeleted(mail.id);
}

Records<Mail> ReceivedPublicMailServerData::GetPublicMails() {
    Records<Mail> mails;
    for (const auto& published : Block<MailServerData>().PublicMails)
        if (checkIsShowPublicMail(*published)) mails.push_back(Mail::CreateByConfig(*published));
    return mails;
}

void ReceivedPublicMailServerData::CaculateRedDot() {
    // Looks at public mail alone, while the dot in MailServerData covers both kinds.
    SetRedDot(ERedDotSingleType::PublicMail, FindBy(GetPublicMails(), &Mail::bool_read, 0) != nullptr);
}

} // namespace playerdata
