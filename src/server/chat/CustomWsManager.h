// World chat. The connection opens after every full snapshot of the player's state; each message received is sent on
// as EVENT_GET_MSG, with a std::shared_ptr<ProtoChatData> as the sender. A component that lives for the whole process.
#pragma once

#include "base/Delegate.h"
#include "framework/FrameworkComponent.h"
#include "server/records/ProtoChatData.h"

namespace server {

class CustomWsClient;
struct ProtoData;

class CustomWsManager : public framework::FrameworkComponent {
public:
    static constexpr int MaxHistroyCount = 50;

    // Keeps an open connection to the same address, and replaces any other.
    void CreateWs();
    // Fetches the recent messages. An empty history calls nothing.
    void InitHistroy(base::Action<const Records<ProtoChatData>&> callback);
    // The callback gets the message at once, even if it has to wait for the connection.
    void SendChatMsg(const std::string& text, base::Action<std::shared_ptr<ProtoChatData>> callback = {});

    CustomWsClient* GetWsClient() const { return _wsClient.get(); }
    bool TryConnect();
    void Send(const ProtoData& frame);
    void Close();

private:
    std::shared_ptr<CustomWsClient> _wsClient;
    std::string _lastWsAddress;
};

} // namespace server
