#include "server/chat/CustomWsManager.h"

#include "server/chat/CustomWsClient.h"
#include "server/commands/WebApi.h"
#include "server/records/AvatarRecords.h"
#include "server/routing/BlockSupport.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"

namespace server {

void CustomWsManager::CreateWs() {
    const std::string address = shell::CustomGameEntry::GameConfig()->WsServerUrl().value_or("");
    if (_wsClient && address == _lastWsAddress && _wsClient->GetReadyState() == engine::WebSocketState::Open) return;
    Close();
    _wsClient.reset();
    _lastWsAddress = address;
    if (address.empty()) return;
    Logger::Debug("Creating websocket connection + address: " + address);
    _wsClient = std::make_shared<CustomWsClient>(address, "ws_client");
    _wsClient->TryReconnect();
}

void CustomWsManager::InitHistroy(base::Action<const Records<ProtoChatData>&> callback) {
    Api().cache_cross_world_dialog([callback](const Json& data) {
        if (data.is_null()) return Logger::Debug("Received empty data");
        if (const auto messages = FromJson<Records<ProtoChatData>>(data); !messages.empty()) callback(messages);
    });
}

void CustomWsManager::SendChatMsg(const std::string& text, base::Action<std::shared_ptr<ProtoChatData>> callback) {
    const auto main = Snapshot().main;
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
    Send(frame);
    callback(message);
    Logger::Error<CustomWsManager>("消息已发送：" + base::JsonText(frame.data));
}

bool CustomWsManager::TryConnect() {
    return _wsClient && _wsClient->TryReconnect();
}

void CustomWsManager::Send(const ProtoData& frame) {
    if (_wsClient) _wsClient->Send(frame);
}

void CustomWsManager::Close() {
    if (_wsClient) _wsClient->Close();
}

} // namespace server
