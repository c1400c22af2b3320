// Mail: the player's own, and the public mail that the server publishes to everyone.
#pragma once

#include "server/records/Record.h"
#include "server/records/TupleList.h"

namespace server {

struct PublicMail {
    int id = 0;
    std::string title;
    std::string content;
    std::int64_t send_time = 0;
    std::int64_t expire_time = 0;
    std::string award; // JSON text of a triple list
    VORLEK_FIELDS(id, title, content, send_time, expire_time, award)
};

struct Mail {
    int id = 0;
    std::string title;
    int bool_read = 0; // 1 when read
    TripleList award;
    int user_id = 0;
    std::string content;
    std::int64_t send_time = 0;
    bool isPublicMail = false; // this and the next are set by the client
    int publicMailId = 0;
    VORLEK_FIELDS(id, title, bool_read, award, user_id, content, send_time, isPublicMail, publicMailId)

    static std::shared_ptr<Mail> CreateByConfig(const PublicMail& publicMail);
    // Takes over the award and the read mark.
    void UpdateData(const Mail& other);
};

// Which public mails this player has claimed or deleted.
struct RecievedPublicMail {
    std::vector<int> mail_deleted;
    int id = 0;
    int user_id = 0;
    std::vector<int> mail_received;
    VORLEK_FIELDS(mail_deleted, id, user_id, mail_received)
};

} // namespace server
