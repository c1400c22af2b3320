/*
 * Wraps one WebSocket so that a frame handed over while it is closed can still go out after a
 * later open. Send stores the frame first, then either writes it or leaves it for OnOpen, which
 * passes it to Send again. An error starts the next attempt through TryReconnect, up to a limit
 * that an open or TryAgain resets; a plain close starts none. Incoming text runs from OnMessage
 * through HandleMessage to the messenger for chat, or to OnRefused for a refusal.
 */
#include "server/chat/CustomWsClient.h"

#include "base/Format.h"
#include "base/Text.h"
#include "server/records/ProtoChatData.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerComponent.h"

namespace server {

using engine::WebSocketState;
using startup::Logger;

// The log gets a message's start: a chat server decides how long one is, and sends as many as it likes.
constexpr int kLoggedUnits = 80;

// ws is built from the member, as the parameter has been moved from by then; this relies on
// _wsAddress being declared before ws.
CustomWsClient::CustomWsClient(std::string address, std::string name)
    : _wsAddress(std::move(address)), _wsName(std::move(name)), ws(_wsAddress) {
    ws.OnOpen.Add({this, &CustomWsClient::OnOpen});
    ws.OnError.Add({this, &CustomWsClient::OnError});
    ws.OnMessage.Add({this, &CustomWsClient::OnMessage});
    ws.OnClose.Add({this, [this] {
                        Logger::Debug("Connection closed");
                        OnChanged.Invoke();
                    }});
}

WebSocketState CustomWsClient::GetReadyState() const {
    return ws.ReadyState();
}

bool CustomWsClient::TryReconnect() {
    // The count is compared before it is raised, so 0, 1, 2 and 3 pass: a round has four attempts,
    // logged as 1 to 4.
    if (GetReadyState() == WebSocketState::Closed && _tryCount <= TRY_MAX_COUNT) {
        Logger::Debug(base::Format("Number of reconnection attempts：{0}", ++_tryCount));
        Connect();
    }
    return GetReadyState() == WebSocketState::Open;
}

void CustomWsClient::Connect() {
    if (GetReadyState() == WebSocketState::Closed)
        ws.Connect();
    else
        Logger::Debug("ws is open, Do not connect repeatedly");
}

void CustomWsClient::TryAgain() {
    if (GetReadyState() != WebSocketState::Closed) return;
    _tryCount = 0;
    TryReconnect();
}

void CustomWsClient::Send(ProtoData frame) {
    _chacheMsg = std::move(frame);
    if (!TryReconnect() || !_chacheMsg->IsDataSerializable()) return;
    const bool sent = ws.Send(base::WriteJson(base::ToJson(*_chacheMsg)));
    // The frame is forgotten even when ws.Send returns false, so the next open does not repeat it;
    // a number is used up only by a successful send.
    _chacheMsg.reset();
    if (sent) OnSent.Invoke(++_sentCount);
}

void CustomWsClient::Close() {
    if (GetReadyState() != WebSocketState::Closed) ws.Close();
}

void CustomWsClient::OnOpen() {
    _tryCount = 0;
    // Numbering restarts before OnChanged, on which CustomWsManager clears its list. The waiting
    // frame then goes out as number 1 and is entered there; sent before OnChanged, its entry would
    // be wiped at once.
    _sentCount = 0;
    OnChanged.Invoke();
    if (_chacheMsg) {
        Logger::Error("重连成功的缓存信息发送");
        // Send takes its frame by value, so this is a copy and not the object that Send assigns
        // to.
        Send(*_chacheMsg);
    }
    Logger::Debug("wss Connection successful:" + _wsAddress);
}

// The log says why, as it does for a failed request: a refused certificate, a refused upgrade, a message too long.
void CustomWsClient::OnError(const std::string& why) {
    Logger::Error("OnError + ready state: " + base::EnumName(GetReadyState()) + "   :" + why);
    // The attempt starts before the listeners hear of the error, so that they read the state it
    // leads to, not the Closed that came before it.
    TryReconnect();
    OnChanged.Invoke();
}

void CustomWsClient::OnMessage(const std::string& text) {
    const auto json = base::TryParseJson(text);
    // Text that is not JSON, or does not read as a frame, is dropped without a log line.
    if (const auto frame = json ? base::TryFromJson<ProtoData>(*json) : std::nullopt) HandleMessage(*frame);
}

void CustomWsClient::HandleMessage(const ProtoData& frame) {
    if (frame.msgType == EProtoType::Chat) OnHandleChat(frame);
    if (const auto refusal = frame.msgType == EProtoType::Refused ? frame.GetData<ProtoRefusal>() : std::nullopt) {
        Logger::Debug(base::Format("The chat refused frame {0}: {1}", refusal->number, refusal->reason));
        OnRefused.Invoke(*refusal);
    }
}

void CustomWsClient::OnHandleChat(const ProtoData& frame) {
    const auto message = frame.GetData<ProtoChatData>();
    if (!message) return Logger::Debug("=======OnHandleChat===ChatData Is Null");
    startup::GameEntry::Messenger()->SendEvent(startup::EventName::EVENT_GET_MSG,
                                               std::make_shared<ProtoChatData>(*message));
    Logger::Debug("=======OnHandleChat = " + base::TruncateUtf16(message->content, kLoggedUnits));
}

} // namespace server
