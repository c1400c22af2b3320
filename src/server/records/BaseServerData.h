// A typed view of a whole reply, for callers that need more than its data: `base::FromJson<BaseServerData>(reply)`.
// A failure callback that only wants the result code can use ResultCode, which also takes transport errors.
#pragma once

#include "base/Json.h"
#include "server/records/UserInfo.h"

namespace server {

struct Incremental;

// The data of a "channels_login" reply.
struct Login : BaseResponseData {
    std::string token;
    bool bool_init_user = false;
    std::shared_ptr<UserInfo> user_info = std::make_shared<UserInfo>();
};

struct BaseServerData {
    int code = 0;
    std::int64_t done = 0;
    std::shared_ptr<Incremental> incremental;
    std::shared_ptr<BaseResponseData> data; // a Login for "channels_login"
    bool status = false;
    std::string requestId;
    std::string api;
    bool isConfigServerPost = false;
    VORLEK_FIELDS(code, done, incremental, status, requestId, api, isConfigServerPost)
};

// Picks the payload's type by the command's name.
struct BaseServerDataConverter {
    static bool CanConvert(const std::type_info& objectType) { return objectType == typeid(BaseServerData); }
    static void ReadJson(const base::Json& json, BaseServerData& reply);
    static base::Json WriteJson(const BaseServerData& reply);
};

// The reply's "code" when that is an integer, else 0.
int ResultCode(const base::Json& reply);

} // namespace server

template <>
struct base::JsonConverter<server::Login> {
    static void Read(const Json& json, server::Login& login);
    static Json Write(const server::Login& login);
};

template <>
struct base::JsonConverter<server::BaseServerData> {
    static constexpr auto Read = &server::BaseServerDataConverter::ReadJson;
    static constexpr auto Write = &server::BaseServerDataConverter::WriteJson;
};
