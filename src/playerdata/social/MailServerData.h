// The player's own mail and the public mail of the server, shown as one list.
#pragma once

#include "server/records/MailRecords.h"
#include "server/routing/DataBase.h"

#include <map>

namespace playerdata {

class MailServerData : public server::DataBase<server::Records<server::Mail>>, public server::IRedDotCalculate {
public:
    server::Records<server::PublicMail> PublicMails;

    void mail(const base::Json& data);
    void public_mail(const base::Json& data);
    void _mails(const base::Json& data);
    void _mail(const base::Json& data);
    void _mail_modify(const base::Json& data);
    void _mail_clear(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    // The visible public mails, made anew, and then the player's own.
    server::Records<server::Mail> ReadData() const;
    std::shared_ptr<server::PublicMail> GetPublicMailById(int id) const;
    std::shared_ptr<server::Mail> GetMailById(int id, bool isPublicMail) const;
    void OnCalMailUnRead();

private:
    void Add(const server::Records<server::Mail>& mails);

    std::map<int, std::shared_ptr<server::Mail>> _mailDic;
};

} // namespace playerdata
