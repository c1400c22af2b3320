/*
 * Ties the player's chat messages to the frames of one replaceable CustomWsClient and reports how
 * each fares. SendChatMsg parks the message in _waiting and gives its frame to the client; OnSent
 * moves it to _sent under the frame's number, where OnRefused can find it again. OnChanged works
 * out whether the chat is offline and, if so, gives up the waiting message. These outcomes pass
 * through Fared, which updates the shared message and raises EVENT_CHAT_CHANGED. CreateWs has to
 * run before anything can be sent.
 */
#include "server/chat/CustomWsManager.h"

#include "engine/time/Time.h"
#include "server/chat/CustomWsClient.h"
#include "server/commands/WebApi.h"
#include "server/records/AvatarRecords.h"
#include "server/routing/BlockSupport.h"
#include "server/transport/HttpRequestManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/MessengerComponent.h"

namespace server {

using Delivery = ProtoChatData::Delivery;

void CustomWsManager::CreateWs() {
    // CreateWs runs many times in the life of this component, so the flag keeps the handler from
    // being added again at each call.
    if (!std::exchange(_hearingServer, true))
        shell::CustomGameEntry::HttpRequestManager()->OnAnswered.Add({this, &CustomWsManager::OnServerAnswered});
    const std::string address = shell::CustomGameEntry::GameConfig()->WsServerUrl().value_or("");
    // Only an Open connection is kept; one that is still connecting to the same address is
    // replaced.
    if (_wsClient && address == _lastWsAddress && _wsClient->GetReadyState() == engine::WebSocketState::Open) return;
    Close();
    // Has to follow Close, which sets the flag when there was a client; left true, it would stop
    // TryAgain and OnServerAnswered for the new connection.
    _closed = false;
    _wsClient.reset();
    _lastWsAddress = address;
    _sent.clear();
    // The frame of this message was held by the client just released, so it can no longer go out.
    if (_waiting) Fared(std::exchange(_waiting, nullptr), Delivery::NotSent, ChatRefusal::Offline);
    if (!address.empty()) {
        Logger::Debug("Creating websocket connection + address: " + address);
        _wsClient = std::make_shared<CustomWsClient>(address, "ws_client");
        // Listens before the first attempt, so that no event of it is missed.
        Watch(*_wsClient);
        _wsClient->TryReconnect();
    }
    OnChanged();
}

void CustomWsManager::InitHistroy(base::Action<const Records<ProtoChatData>&> callback, base::Action<> answered) {
    Api().cache_cross_world_dialog([callback, answered](const Json& data) {
        // Runs ahead of the checks, so the caller learns of the reply even when it holds no
        // messages.
        answered();
        if (data.is_null()) return Logger::Debug("Received empty data");
        if (const auto messages = FromJson<Records<ProtoChatData>>(data); !messages.empty()) callback(messages);
    });
}

void CustomWsManager::SendChatMsg(const std::string& text, base::Action<std::shared_ptr<ProtoChatData>> callback) {
    const auto main = Snapshot().main;
    // Without the player's main data nothing is sent, and the callback is not called either.
    if (!main) return Logger::Error<CustomWsManager>("获取人物数据失败");
    const AttributeAvatar worn = DataUtil::GetAvatar();
    const auto message = std::make_shared<ProtoChatData>();
    message->content = text;
    message->area = main->area;
    message->user_id = main->id;
    message->user_name = main->name;
    message->head = worn.head_icon;
    message->head_frame = worn.head_frame;

    const auto frame = ProtoData::Create(EProtoType::Chat, *message);
    // Only the last frame waits for the connection.
    if (_waiting) Fared(std::exchange(_waiting, nullptr), Delivery::NotSent, ChatRefusal::Offline);
    if (_wsClient) {
        message->delivery = Delivery::Sending;
        // Set before Send, which on an open connection raises OnSent before it returns. OnSent
        // takes the message from _waiting; set later, it would stay at Sending.
        _waiting = message;
        TryAgain();
        _wsClient->Send(frame);
    } else {
        message->delivery = Delivery::NotSent;
        message->notSent = ChatRefusal::Offline;
    }
    // The caller shares this object with the manager, so later changes by Fared show in it. On an
    // open connection it can already read Sent here.
    callback(message);
    Logger::Error<CustomWsManager>("消息已发送：" + base::JsonText(frame.data));
}

bool CustomWsManager::IsOffline() const {
    return _offline;
}

void CustomWsManager::TryAgain() {
    if (_wsClient && !_closed) _wsClient->TryAgain();
}

// Uses what is left of the present round of attempts, whereas TryAgain begins a new one.
bool CustomWsManager::TryConnect() {
    return _wsClient && _wsClient->TryReconnect();
}

void CustomWsManager::Send(const ProtoData& frame) {
    if (_wsClient) _wsClient->Send(frame);
}

void CustomWsManager::Close() {
    if (!_wsClient) return;
    _closed = true;
    _wsClient->Close();
}

void CustomWsManager::Watch(CustomWsClient& client) {
    client.OnChanged.Add({this, &CustomWsManager::OnChanged});
    client.OnSent.Add({this, &CustomWsManager::OnSent});
    client.OnRefused.Add({this, &CustomWsManager::OnRefused});
}

// A new connection numbers its frames afresh, and one that ran out of attempts sends nothing more.
void CustomWsManager::OnChanged() {
    _sent.clear();
    const auto state = _wsClient ? _wsClient->GetReadyState() : engine::WebSocketState::Closed;
    // No client counts as Closed, so an empty address leaves the chat offline.
    _offline = state != engine::WebSocketState::Open && state != engine::WebSocketState::Connecting;
    if (_offline && _waiting) {
        // Otherwise a later open would send a message already reported as NotSent. _waiting is set
        // only when there is a client, and CreateWs empties it before its own call, so that call
        // does not get here without one.
        _wsClient->DropCached();
        return Fared(std::exchange(_waiting, nullptr), Delivery::NotSent, ChatRefusal::Offline);
    }
    startup::GameEntry::Messenger()->SendEvent(startup::EventName::EVENT_CHAT_CHANGED);
}

void CustomWsManager::OnSent(int number) {
    // A frame given to Send directly has no message but still takes a number. After chat, plain
    // frame, chat, _sent holds 1 and 3, which is why OnRefused searches by number instead of
    // indexing.
    if (!_waiting) return;
    _sent.emplace_back(number, _waiting);
    // The 65th entry pushes out the oldest; a refusal that comes for that one finds nothing, and
    // its message stays Sent.
    if (_sent.size() > kRefusable) _sent.pop_front();
    Fared(std::exchange(_waiting, nullptr), Delivery::Sent);
}

void CustomWsManager::OnRefused(const ProtoRefusal& refusal) {
    const auto sent = std::ranges::find(_sent, refusal.number, &decltype(_sent)::value_type::first);
    if (sent == _sent.end()) return;
    // _sent holds weak pointers, so a message that nobody keeps any more is passed over.
    if (const Message message = sent->second.lock())
        Fared(message, Delivery::NotSent, refusal.reason.empty() ? "refused" : refusal.reason);
    _sent.erase(sent);
}

// The game server and the chat often go away and come back together; a chat server that stays away is not tried at
// every answer.
void CustomWsManager::OnServerAnswered() {
    if (!_offline || !_wsClient || _closed) return;
    const double now = engine::Time::Realtime();
    // After a try at 100 s, an answer at 104 s is ignored and one at 110 s tries again.
    // _serverTried starts at -10, so the first answer passes even at time 0.
    if (now - _serverTried < std::chrono::duration<double>(kServerTryPause).count()) return;
    _serverTried = now;
    Logger::Debug("The game server answers: the chat tries again");
    _wsClient->TryAgain();
}

// Both fields are written before the event, so listeners read the new outcome. Leaving out the
// reason, as for Sent, empties notSent.
void CustomWsManager::Fared(const Message& message, Delivery delivery, std::string_view why) {
    message->delivery = delivery;
    message->notSent = why;
    startup::GameEntry::Messenger()->SendEvent(startup::EventName::EVENT_CHAT_CHANGED, message);
}

} // namespace server
