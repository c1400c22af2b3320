// The one chat room: it passes each message to everybody else who is connected, and keeps the latest.
#pragma once

#include "backend/store/Database.h"

#include <functional>
#include <map>

namespace backend {

class ChatRoom {
public:
    using Send = std::function<void(const std::string& frame)>;

    explicit ChatRoom(Database& database) : m_database(database) {}

    /// Gives the number by which the connection speaks and leaves.
    int Join(Send send);
    void Leave(int connection) { m_connections.erase(connection); }
    /// Anything but a well-formed chat frame is ignored.
    void Receive(int connection, std::string_view frame);

    /// Newest first.
    base::Json History();

private:
    Database& m_database;
    std::map<int, Send> m_connections;
    int m_lastConnection = 0;
};

} // namespace backend
