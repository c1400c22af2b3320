/*
 * Holds the player's own mail twice, as the list _data and as _mailDic keyed by id, and whatever
 * adds or removes such mail must change both. Public mail is kept apart in its published form and
 * turned into Mail records on reading. ReadData joins the two kinds, and the unread dot is worked
 * out from that joined list.
 */
#include "playerdata/social/MailServerData.h"

#include "playerdata/social/ReceivedPublicMailServerData.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void MailServerData::mail(const Json& data) {
    // The index is rebuilt only with an accepted list, so ids from the previous list do not linger
    // in it.
    if (Receive(data, _data)) _mailDic = IndexBy(_data, &Mail::id);
}

void MailServerData::public_mail(const Json& data) {
    PublicMails = FromJson<Records<PublicMail>>(data);
}

void MailServerData::_mails(const Json& data) {
    if (IsMissing(data)) return;
    Add(FromJson<Records<Mail>>(data));
    Logger::Error(kHandledNote);
    LogData(__func__, data);
}

void MailServerData::_mail(const Json& data) {
    if (IsMissing(data)) return;
    Add({FromJson<std::shared_ptr<Mail>>(data)});
    Logger::Error(kHandledNote);
    LogData(__func__, data);
}

void MailServerData::Add(const Records<Mail>& mails) {
    // Both containers are given the arrived mail, because _mail_modify changes mail through
    // _mailDic alone and the list has to show the change.
    for (const auto& arrived : mails) {
        UpsertBy(_data, &Mail::id, arrived);
        _mailDic[arrived->id] = arrived;
    }
}

void MailServerData::_mail_modify(const Json& data) {
    if (IsMissing(data)) return;
    // A change to an id that is not held is skipped, not added as new mail.
    for (const auto& changed : FromJson<Records<Mail>>(data))
        if (const auto held = base::ValueOr(_mailDic, changed->id)) held->UpdateData(*changed);
}

void MailServerData::_mail_clear(const Json& data) {
    if (IsMissing(data)) return;
    const std::string text = base::JsonText(data);
    Logger::Info("_mail_clear " + text);
    // The payload has to read as an integer, or nothing is removed. Its value does not select any
    // mail: those with bool_read equal to 1 go.
    if (!base::ParseInt(text)) return Logger::Error("can not convert data to int " + text);
    for (const auto& read : Where(_data, [](const auto& held) { return held->bool_read == 1; })) {
        Logger::Info(base::Format("mail clear remove {0}", read->id));
        std::erase(_data, read);
        _mailDic.erase(read->id);
    }
    Logger::Error(kHandledNote);
    LogData(__func__, data);
}

void MailServerData::DataUpdated() {
    Snapshot().mail = _data;
}

FirstCalculators MailServerData::AddFirstCalRedDot() {
    const base::Action<> calculate{this, &MailServerData::OnCalMailUnRead};
    // The dot covers public mail too, so a change in the received public mails also has to run it.
    return {{EFirstType::mail, calculate},
            {EFirstType::received_public_mail, calculate},
            {EFirstType::mail_modify, calculate}};
}

Records<Mail> MailServerData::ReadData() const {
    Records<Mail> mails = ReceivedPublicMailServerData::GetPublicMails();
    mails.insert(mails.end(), _data.begin(), _data.end());
    return mails;
}

std::shared_ptr<PublicMail> MailServerData::GetPublicMailById(int id) const {
    auto found = FindBy(PublicMails, &PublicMail::id, id);
    if (!found) Logger::Warning(base::Format("public mail id {0} not exist !!", id));
    return found;
}

std::shared_ptr<Mail> MailServerData::GetMailById(int id, bool isPublicMail) const {
    if (isPublicMail) {
        const auto published = GetPublicMailById(id);
        // A public mail is built anew on each call, so changes to the result do not reach the
        // published one. The player's own mail comes from _mailDic instead.
        return published ? Mail::CreateByConfig(*published) : nullptr;
    }
    auto found = base::ValueOr(_mailDic, id);
    if (!found) Logger::Warning(base::Format("mail id {0} not exist !!", id));
    return found;
}

void MailServerData::OnCalMailUnRead() {
    SetRedDot(ERedDotSingleType::Mail,
              std::ranges::any_of(ReadData(), [](const auto& shown) { return shown->bool_read != 1; }));
}

} // namespace playerdata
