// How a command is sent, and the commands of the account and the session.
#include "server/commands/WebApi.h"

#include "platform/sdk/SDKManager.h"
#include "server/records/LoginRecords.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/Logger.h"

namespace server {

using base::Json;
using startup::Logger;

// The registry is asked on each call and no reference is kept here.
WebApi& Api() {
    return base::Deref(shell::CustomGameEntry::WebApi());
}

// Starting from an object matters: with no members the result is still an object and not null,
// which Post would send as zero bytes. If a key is given twice, the later value replaces the
// earlier one.
Json WebApi::Body(std::initializer_list<std::pair<const char*, Json>> members) {
    Json body = Json::object();
    for (const auto& [name, value] : members)
        body[name] = value;
    return body;
}

// Common path of the commands: it writes the body, hands it to the transport and leads the outcome
// into OnRequestSucc. Game gives a failure toast, GameWithoutToast gives none, and Control gives a
// toast and also sets the transport's last argument to true.
void WebApi::Post(const char* api, const Json& body, const Reply& ok, const Reply& fail, Route route) {
    // The callbacks are captured by value because the outcome can come after Post has returned,
    // when the caller's references are gone.
    const auto onOutcome = [this, ok, fail, route](int httpCode, const Json& response) {
        OnRequestSucc(httpCode, response, ok, fail, route != Route::GameWithoutToast, false);
    };
    shell::CustomGameEntry::HttpRequestManager()->HttpPostRequest(api, body.is_null() ? "" : base::WriteJson(body),
                                                                  {this, onOutcome}, route == Route::Control);
}

void WebApi::DownloadServerListData(std::string url, base::Action<std::shared_ptr<ServerListData>> ok,
                                    base::Action<> fail) {
    // Downloads go straight to the transport and pass neither Post nor OnRequestSucc, so the
    // toasts and the reply order kept there do not apply to them.
    shell::CustomGameEntry::HttpRequestManager()->HttpGetRequest<ServerListData>(std::move(url), ok, fail);
}

void WebApi::DownloadVersionData(std::string url, base::Action<std::shared_ptr<VersionData>> ok, base::Action<> fail) {
    shell::CustomGameEntry::HttpRequestManager()->HttpGetRequest<VersionData>(std::move(url), ok, fail);
}

// Sends no command of its own name: the request is made inside channels_login, so the server sees
// "channels_login".
void WebApi::SDKlogin(const PreloginData& preloginData, int area, Reply ok, Reply fail) {
    // The ids are all that the login asks for, so they stay out of the line.
    Logger::Info(" SDKlogin preloginData: channel " + preloginData.channel);
    // Stored before the request is sent, so the openid stays set even when the login fails.
    shell::CustomGameEntry::LoginManager()->openid = preloginData.openid;
    // Four of these arguments are plain strings, so the compiler will not notice two of them being
    // swapped.
    channels_login(preloginData.uuid, area, preloginData.channel, preloginData.openid, preloginData.union_id,
                   preloginData.age_enum, ok, fail);
}

void WebApi::pre_channels_login(Text access_token, Text code, Text package_id, Reply ok, Reply fail) {
    Logger::Info("pre_channels_login");
    shell::GameConfig& config = *shell::CustomGameEntry::GameConfig();
    const std::string appId = config.AppId();
    // Without an app id nothing is sent. `fail` runs before this method returns, with a local
    // object of status and message in place of a server reply, and no toast is raised on this
    // path.
    if (appId.empty()) {
        constexpr auto message =
            "pre_channels_login aborted because SDK AppId is empty. Check Morvane runtime config sync.";
        Logger::Error(message);
        return fail(Body({{"status", false}, {"message", message}}));
    }

    // These three keys go out for every client type; the branches below only add to them.
    Json loginParam = Body({{"code", code}, {"app_id", appId}, {"token", access_token}});
    const shell::ClientType client = shell::CustomGameEntry::SDKManager()->SDK()->GetClientType();
    if (client == shell::ClientType::Morvane) {
        // The code is sent twice for this client, as "code" and as "uid". Likewise "appID" comes
        // on top of "app_id" and is read from a different config member.
        loginParam["uid"] = code;
        loginParam["appID"] = config.MorvaneAppId;
        Logger::Warning("Morvane Params");
    } else if (client == shell::ClientType::Wechat) {
        // The only use of package_id; for other client types the argument is ignored.
        loginParam["package_id"] = package_id;
    }
    // The app id appears both inside login_param and beside it, from the one copy taken above, so
    // the two always agree.
    const Json body = Body({{"login_param", loginParam},
                            {"channel", config.CurrentChannelName()},
                            {"game_channel", config.BigChanelName()},
                            {"area", config.currentServerNum()},
                            {"app_id", appId}});
    Post(__func__, body, ok, fail, Route::Control);
}

void WebApi::cache_cross_world_dialog(Reply ok, Reply fail) {
    Post(__func__, Body({{"app_id", shell::CustomGameEntry::GameConfig()->AppId()}}), ok, fail, Route::Control);
}

void WebApi::channels_login(Text uuid, int area, Text channel, Text openid, Text union_id, Text age_enum, Reply ok,
                            Reply fail) {
    // Takes the default Game route, unlike pre_channels_login, which goes by Control.
    Post(__func__,
         Body({{"uuid", uuid},
               {"area", area},
               {"channel", channel},
               {"openid", openid},
               {"union_id", union_id},
               {"age_enum", age_enum}}),
         ok, fail);
}

void WebApi::get_character_info(Text info_type, Reply ok, Reply fail) {
    Post(__func__, Body({{"info_type", info_type}}), ok, fail);
}

void WebApi::update_resource(Reply ok, Reply fail) {
    Post(__func__, nullptr, ok, fail);
}

void WebApi::report_exception(Text exception, Reply ok, Reply fail) {
    // Control does not silence the toast, so a report that fails can still show one.
    Post(__func__, Body({{"exception", exception}}), ok, fail, Route::Control);
}

} // namespace server
