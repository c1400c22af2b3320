// Which public mails the player has claimed or deleted. The mails themselves are in the mail block.
#pragma once

#include "server/records/MailRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class ReceivedPublicMailServerData : public server::DataBase<std::shared_ptr<server::RecievedPublicMail>>,
                                     public server::IRedDotCalculate {
public:
    ReceivedPublicMailServerData() : DataBase(std::make_shared<server::RecievedPublicMail>()) {}

    void received_public_mail(const base::Json& data);
    void _received_public_mail(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    bool GetIsDeleted(int mailId) const { return _data && server::Contains(_data->mail_deleted, mailId); }
    bool GetIsReaded(int mailId) const { return _data && server::Contains(_data->mail_received, mailId); }
    // Sent, not expired and not deleted.
    static bool checkIsShowPublicMail(const server::PublicMail& mail);
    static server::Records<server::Mail> GetPublicMails();
    void CaculateRedDot();
};

} // namespace playerdata
