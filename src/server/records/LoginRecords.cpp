/*
 * Looks up entries in the server list; the returned pointers go stale once the list is changed or
 * destroyed.
 */
#include "server/records/LoginRecords.h"

namespace server {

const Servers* ServerListData::GetCurrentServers(int area) const {
    const auto found = std::ranges::find(servers, area, &Servers::area);
    return found == servers.end() ? nullptr : &*found;
}

// Last by position in the list, not by start_time.
const Servers* ServerListData::GetLastServer() const {
    return servers.empty() ? nullptr : &servers.back();
}

} // namespace server
