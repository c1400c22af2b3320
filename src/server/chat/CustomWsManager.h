// World chat. The connection opens after every full snapshot of the player's state; each message received is sent on
// as EVENT_GET_MSG, with a std::shared_ptr<ProtoChatData> as the sender. A component that lives for the whole process.
//
// A message of the player's own is Sending until its frame goes out on an open connection, and NotSent if it never
// does: another took its place while it waited, or the attempts to connect ran out, when the chat is offline. One that
// went out is NotSent still if the chat server answers that it did not pass it on. EVENT_CHAT_CHANGED tells of each
// such change. An offline chat tries again when the screen opens, when the player sends, and when the game server
// answers a command again.
#pragma once

#include "base/Delegate.h"
#include "framework/FrameworkComponent.h"
#include "server/records/ProtoChatData.h"

#include <chrono>
#include <deque>

namespace server {

class CustomWsClient;
struct ProtoData;
struct ProtoRefusal;

class CustomWsManager : public framework::FrameworkComponent {
public:
    static constexpr int MaxHistroyCount = 50;

    // Keeps an open connection to the same address, and replaces any other.
    void CreateWs();
    // The callback gets the message at once, even if it has to wait for the connection.
    void SendChatMsg(const std::string& text, base::Action<std::shared_ptr<ProtoChatData>> callback = {});
    // Fetches the recent messages. An empty history calls nothing but `answered`, which every history given calls.
    void InitHistroy(base::Action<const Records<ProtoChatData>&> callback, base::Action<> answered = {});

    // Neither open nor on its way.
    bool IsOffline() const;
    // A chat that is offline starts another round of attempts.
    void TryAgain();

    CustomWsClient* GetWsClient() const { return _wsClient.get(); }
    bool TryConnect();
    void Send(const ProtoData& frame);
    void Close();

    // How long a game server's answer waits before it sets an offline chat trying again after another.
    static constexpr std::chrono::seconds kServerTryPause{10};

private:
    using Message = std::shared_ptr<ProtoChatData>;
    // How many frames sent on the connection are remembered for a refusal of the chat server.
    static constexpr std::size_t kRefusable = 64;

    void Watch(CustomWsClient& client);
    void OnChanged();
    void OnSent(int number);
    void OnRefused(const ProtoRefusal& refusal);
    void OnServerAnswered();
    static void Fared(const Message& message, ProtoChatData::Delivery delivery, std::string_view why = {});

    std::shared_ptr<CustomWsClient> _wsClient;
    std::string _lastWsAddress;
    // The message whose frame waits in the client for the next open.
    Message _waiting;
    // The messages sent since the connection opened, by their number, the latest last.
    std::deque<std::pair<int, std::weak_ptr<ProtoChatData>>> _sent;
    bool _offline = true;
    bool _hearingServer = false;
    // Closed on purpose, at a logout: nothing tries again before the next snapshot.
    bool _closed = false;
    // On the game's unscaled clock.
    double _serverTried = -std::chrono::duration<double>(kServerTryPause).count();
};

} // namespace server
