/*
 * Routes each record by its runtime type to a method that turns it into a named JSON event and
 * posts it. Init has to come first: it fills the table of receivers and sets the player id, and
 * until then records are dropped. Each event starts from the player and server defaults and adds
 * its own members. The IHttpRequest given at construction decides the address and the signature.
 */
#include "platform/analytics/Trackers.h"

#include "platform/analytics/StatisticsManager.h"
#include "server/routing/MainSceneData.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/Logger.h"

namespace platform {
namespace {

using base::Json;
using base::ToJson;
using namespace StatisticsEventNames;

Json Identity(const LoginData& login) {
    return {{"open_id", login.Id}, {"player_name", ToJson(login.UserName)}, {"player_site", DeviceType::Mini}};
}

} // namespace

void StatisticsTrackerBase::Init(const std::string& id) {
    // Init runs again at each login, and filling a table that still had its entries would make
    // AddReceiver throw. The filling cannot move to the constructor, as FillReceivers is virtual
    // and belongs to the derived class.
    _receievers.clear();
    FillReceivers();
    OnInit(id);
}

void StatisticsTrackerBase::AddReceiver(std::type_index type, Receiver receiver) {
    // emplace leaves an existing entry alone and returns false in second.
    if (!_receievers.emplace(type, std::move(receiver)).second)
        throw std::logic_error("A record type has one receiver.");
}

void StatisticsTrackerBase::Track(const std::any& record) {
    // The match is on the exact type held by the any, so a pointer to a record or an optional
    // around one finds nothing, and neither does an empty any.
    const auto receiver = _receievers.find(record.type());
    if (receiver == _receievers.end()) return;
    const std::string line = " Track:" + base::TypeName(record.type());
    Info(line);
    receiver->second(record);
    // Missing from the log when the receiver throws.
    Info(line + " Done");
}

void StatisticsTrackerBase::Info(const std::string& message) const {
    // Since the class is polymorphic, typeid gives the concrete tracker's name and not this
    // base's.
    startup::Logger::Info(base::TypeName(typeid(*this)) + message);
}

void GravityApiTracker::FillReceivers() {
    // Add takes the record type from the method's parameter, so a new record needs only its method
    // and a line here.
    Add(&GravityApiTracker::OnLogin);
    Add(&GravityApiTracker::OnCreateRole);
    Add(&GravityApiTracker::OnlineTime);
    Add(&GravityApiTracker::OnPay);
    Add(&GravityApiTracker::OnPlayAd);
    Add(&GravityApiTracker::OnPlayerEvent);
    Add(&GravityApiTracker::OnPlayerEventUpdate);
    Add(&GravityApiTracker::OnPlayerSms);
}

void GravityApiTracker::OnLogin(const LoginData& login) {
    // Set before the post, because GetDefaultData puts it into the event as player_id.
    _playerId = login.Id;
    Post(PLAYER_LOGIN, Identity(login));
}

// The role's own name and id are not sent; the event carries the same identity members as a login.
void GravityApiTracker::OnCreateRole(const CreateRoleData& /*role*/) {
    Post(PLAYER_REGISTER, Identity(StatisticsManager::DefaultLoginData()));
}

void GravityApiTracker::OnlineTime(const OnlineData& online) {
    Post(PLAYER_ONLINE_TIME, {{"intervals", online.TotalSeconds}, {"signout_time", GravityApiRequest::GetTimeStamp()}});
}

void GravityApiTracker::OnPay(const PaymentData& payment) {
    // The level is read when the payment is tracked, not taken from the record.
    Post(PLAYER_CHARGE, {{"player_level", server::Player().level},
                         {"pay_order_id", payment.OrderId},
                         {"pay_amount", payment.PayAmount},
                         {"pay_desc", payment.PayReason}});
}

void GravityApiTracker::OnPlayAd(const PlayAdData& ad) {
    Post(PLAYER_VIEW_AD, {{"ad_type", AdType::Video}, {"ad_title", ad.Title}, {"ad_video_is_end", ad.Count}});
}

void GravityApiTracker::OnPlayerEvent(const PlayerEventData& event) {
    Post(PLAYER_EVENT, {{"event_type", event.EventType},
                        {"event_id", event.EventId},
                        {"event_title", event.EventTitle},
                        {"event_status", event.EventStatus},
                        {"event_desc", ToJson(event.EventDesc)},
                        {"finish_time", ToJson(event.FinishTime)}});
}

void GravityApiTracker::OnPlayerEventUpdate(const PlayerEventUpdateData& update) {
    Post(PLAYER_EVENT_UPDATE, {{"event_type", update.EventType},
                               {"event_id", update.EventId},
                               {"event_status", update.EventStatus},
                               {"finish_time", ToJson(update.FinishTime)}});
}

void GravityApiTracker::OnPlayerSms(const PlayerSmsData& sms) {
    // One record type serves two events, and the flag chooses between them.
    if (sms.Send)
        Post(PLAYER_SMS_SEND, {{"mobile", sms.Number}});
    else
        Post(PLAYER_SMS_CHECK, {{"vcode", sms.Code}});
}

void GravityApiTracker::GetPicture(PictureType picType, base::Action<const std::string&> onSuccess,
                                   base::Action<> onFail) {
    const auto onReply = [onSuccess, onFail](const std::optional<Json>& reply) {
        // An unreadable reply is treated as null, so it ends like a reply without img_path: with
        // an error line and onFail.
        const Json path = base::Member(base::Member(reply.value_or(Json()), "res_data"), "img_path");
        if (path.is_string()) return onSuccess(base::JsonText(path));
        startup::Logger::Error<GravityApiTracker>("The reply names no picture.");
        onFail();
    };
    // The lambdas hold copies of both callbacks because the reply may arrive after this method has
    // returned. The last one drops the error body, as onFail takes no argument.
    _http->Post(GET_GAME_PIC, EventText({{"type_id", picType}}), onReply, [onFail] { onFail(); });
}

Json GravityApiTracker::GetDefaultData() const {
    // The server number is read anew for each event, so a change of server shows in the next one.
    return {{"player_id", _playerId}, {"player_service_id", shell::CustomGameEntry::GameConfig()->currentServerNum()}};
}

std::string GravityApiTracker::EventText(const Json& members) const {
    Json event = GetDefaultData();
    // On a shared key the event's own member replaces the default.
    event.update(members);
    return base::WriteJson(event);
}

void GravityApiTracker::Post(const char* eventName, const Json& members) {
    // No callbacks are given, so the tracker never learns whether the post succeeded.
    _http->Post(eventName, EventText(members));
}

} // namespace platform
