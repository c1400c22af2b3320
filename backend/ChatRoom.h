// The one chat room: it passes each message to everybody else who is connected, and keeps the latest. A message goes
// out under the name, server and head of the player whose address the connection was opened with, whatever the
// message itself claims, so that nobody speaks in another's name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace backend {

struct World;

class ChatRoom {
public:
    using Send = std::function<void(const std::string& frame)>;

    explicit ChatRoom(World& world) : m_world(world) {}

    /// Gives the number by which the connection speaks and leaves. The address ends in the Base64 of a channel name, a
    /// server number, "_" and the player's id; a connection without a player listens only.
    int Join(Send send, std::string_view address);
    void Leave(int connection) { m_connections.erase(connection); }
    /// Anything but a well-formed chat frame from a known player is ignored.
    void Receive(int connection, std::string_view frame);

    /// Newest first.
    base::Json History();

    /// The player id in a chat address, or 0.
    static int SpeakerOf(std::string_view address);

private:
    struct Connection {
        Send send;
        int speaker = 0;
    };

    World& m_world;
    std::map<int, Connection> m_connections;
    int m_lastConnection = 0;
};

} // namespace backend
