// One connection to the chat server. It tries again a few times after an error and keeps the last unsent frame for
// the next open. CustomWsManager owns it until the address changes or the connection is found closed.
#pragma once

#include "base/Object.h"
#include "engine/net/WebSocket.h"
#include "server/chat/ProtoData.h"

namespace server {

class CustomWsClient : public base::Object {
public:
    static constexpr int TRY_MAX_COUNT = 3;

    explicit CustomWsClient(std::string address, std::string name = "wsClient");

    const std::string& Name() const { return _wsName; }
    engine::WebSocketState GetReadyState() const;
    // True when a frame can be sent now; a closed connection starts another attempt if it has one left.
    bool TryReconnect();
    void Connect();
    void Send(ProtoData frame);
    void Close();
    void HandleMessage(const ProtoData& frame);

private:
    void OnOpen();
    void OnError(const std::string& why);
    void OnMessage(const std::string& text);
    void OnHandleChat(const ProtoData& frame);

    std::string _wsAddress;
    std::string _wsName;
    engine::WebSocket ws;
    int _tryCount = 0;
    std::optional<ProtoData> _chacheMsg;
};

} // namespace server
