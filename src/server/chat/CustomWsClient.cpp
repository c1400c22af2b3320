#include "server/chat/CustomWsClient.h"

#include "base/Format.h"
#include "server/records/ProtoChatData.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerComponent.h"

namespace server {

using engine::WebSocketState;
using startup::Logger;

CustomWsClient::CustomWsClient(std::string address, std::string name)
    : _wsAddress(std::move(address)), _wsName(std::move(name)), ws(_wsAddress) {
    ws.OnOpen.Add({this, &CustomWsClient::OnOpen});
    ws.OnError.Add({this, &CustomWsClient::OnError});
    ws.OnMessage.Add({this, &CustomWsClient::OnMessage});
    ws.OnClose.Add([] { Logger::Debug("Connection closed"); });
}

WebSocketState CustomWsClient::GetReadyState() const {
    return ws.ReadyState();
}

bool CustomWsClient::TryReconnect() {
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

void CustomWsClient::Send(ProtoData frame) {
    _chacheMsg = std::move(frame);
    if (!TryReconnect() || !_chacheMsg->IsDataSerializable()) return;
    ws.Send(base::WriteJson(base::ToJson(*_chacheMsg)));
    _chacheMsg.reset();
}

void CustomWsClient::Close() {
    if (GetReadyState() != WebSocketState::Closed) ws.Close();
}

void CustomWsClient::OnOpen() {
    _tryCount = 0;
    if (_chacheMsg) {
        Logger::Error("重连成功的缓存信息发送");
        Send(*_chacheMsg);
    }
    Logger::Debug("wss Connection successful:" + _wsAddress);
}

// The log says why, as it does for a failed request: a refused certificate, a refused upgrade, a message too long.
void CustomWsClient::OnError(const std::string& why) {
    Logger::Error("OnError + ready state: " + base::EnumName(GetReadyState()) + "   :" + why);
    TryReconnect();
}

void CustomWsClient::OnMessage(const std::string& text) {
    const auto json = base::TryParseJson(text);
    if (const auto frame = json ? base::TryFromJson<ProtoData>(*json) : std::nullopt) HandleMessage(*frame);
}

void CustomWsClient::HandleMessage(const ProtoData& frame) {
    if (frame.msgType == EProtoType::Chat) OnHandleChat(frame);
}

void CustomWsClient::OnHandleChat(const ProtoData& frame) {
    const auto message = frame.GetData<ProtoChatData>();
    if (!message) return Logger::Debug("=======OnHandleChat===ChatData Is Null");
    startup::GameEntry::Messenger()->SendEvent(startup::EventName::EVENT_GET_MSG,
                                               std::make_shared<ProtoChatData>(*message));
    Logger::Debug("=======OnHandleChat = " + message->content);
}

} // namespace server
