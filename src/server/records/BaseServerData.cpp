/*
 * Converts whole replies and the login payload between JSON and records. The common fields are
 * read first, because the command name among them selects the payload type; writing goes the other
 * way and goes by the payload's runtime type instead. ResultCode stands apart and works on raw
 * JSON.
 */
#include "server/records/BaseServerData.h"

#include "server/records/AllianceRecords.h"
#include "server/records/Attribute.h"
#include "server/records/GrowthRecords.h"
#include "server/records/InviteRecords.h"
#include "server/records/ItemRecords.h"
#include "server/records/MailRecords.h"
#include "server/records/ProgressRecords.h"
#include "server/records/ReservedRecords.h"
#include "server/routing/BlockSupport.h"

namespace server {

std::shared_ptr<UserInfo> ReadUserInfo(const base::Json& json) {
    return std::make_shared<UserInfo>(base::FromJson<UserInfo>(json));
}

void BaseServerDataConverter::ReadJson(const base::Json& json, BaseServerData& reply) {
    base::detail::ReadJsonRecord(json, reply);
    // The record's field list leaves data out, so it is filled here. An empty api leaves data as
    // it was, which is null in a new reply.
    if (reply.api == "channels_login")
        reply.data = std::make_shared<Login>(base::FromJson<Login>(base::Member(json, "data")));
    else if (!reply.api.empty())
        reply.data = std::make_shared<BaseResponseData>();
}

base::Json BaseServerDataConverter::WriteJson(const BaseServerData& reply) {
    base::Json json = base::detail::WriteJsonRecord(reply);
    // The cast gives null both for a null payload and for one that is not a Login; the else branch
    // then writes null for the first and an empty object for the second.
    if (const auto* login = dynamic_cast<const Login*>(reply.data.get()))
        json["data"] = base::ToJson(*login);
    else
        json["data"] = reply.data ? base::Json::object() : base::Json();
    return json;
}

int ResultCode(const base::Json& reply) {
    // The type is tested first, so a code sent as "7" or 7.0 gives 0, the same as a code of 0.
    return base::Member(reply, "code").is_number_integer() ? base::MemberOr(reply, "code", 0) : 0;
}

} // namespace server

void base::JsonConverter<server::Login>::Read(const Json& json, server::Login& login) {
    login.token = FromJson<std::string>(Member(json, "token"));
    login.bool_init_user = MemberOr(json, "bool_init_user", false);
    login.user_info = server::ReadUserInfo(Member(json, "user_info"));
}

base::Json base::JsonConverter<server::Login>::Write(const server::Login& login) {
    return {{"token", login.token}, {"bool_init_user", login.bool_init_user}, {"user_info", ToJson(login.user_info)}};
}
