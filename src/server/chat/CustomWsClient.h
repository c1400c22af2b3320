// One connection to the chat server. It tries again a few times after an error and keeps the last unsent frame for
// the next open. CustomWsManager owns it until the address changes or the connection is found closed, and is told
// what becomes of each frame.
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

    // Once the attempts are used up, a closed connection starts another round of them.
    void TryAgain();
    // Forgets the frame that waits for the next open, if any.
    void DropCached() { _chacheMsg.reset(); }

    // A frame went out, with its place among those sent since the connection opened, counted from 1.
    base::Event<int> OnSent;
    base::Event<const ProtoRefusal&> OnRefused;
    // The connection opened (before a waiting frame is sent), closed, or failed (after the next attempt began).
    base::Event<> OnChanged;

private:
    void OnOpen();
    void OnError(const std::string& why);
    void OnMessage(const std::string& text);
    void OnHandleChat(const ProtoData& frame);

    std::string _wsAddress;
    std::string _wsName;
    engine::WebSocket ws;
    int _tryCount = 0;
    int _sentCount = 0;
    std::optional<ProtoData> _chacheMsg;
};

} // namespace server
