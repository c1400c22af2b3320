// What the client reads before it is logged in: the server list, the clock and the pre-login reply.
#pragma once

#include "server/records/Record.h"

namespace server {

struct Servers {
    int area = 0;
    std::string name;
    int status = 0;
    std::string start_time;
    VORLEK_FIELDS(area, name, status, start_time)
};

struct ServerListData {
    using Servers = server::Servers;

    std::vector<Servers> servers;
    std::string qq;
    int notice_version = 0;
    bool isRandomServers = false;
    VORLEK_FIELDS(servers, qq, notice_version, isRandomServers)

    const Servers* GetCurrentServers(int area) const;
    const Servers* GetLastServer() const;
};

struct PreloginData {
    std::string union_id;
    std::string age_enum;
    std::string channel;
    std::string openid;
    std::string uuid;
    std::string uid;
    VORLEK_FIELDS(union_id, age_enum, channel, openid, uuid, uid)
};

struct ServerTimestamp {
    std::int64_t server_time = 0; // milliseconds
    VORLEK_FIELDS(server_time)
};

struct VersionData {
    std::string version;
    VORLEK_FIELDS(version)
};

} // namespace server
