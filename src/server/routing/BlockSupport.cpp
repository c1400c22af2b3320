/*
 * Reads integer settings by key, reports null server values, traces state keys and passes game
 * events on to the messenger component.
 */
#include "server/routing/BlockSupport.h"

#include "config/global/BasicTables.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/MessengerComponent.h"

namespace server {

int BasicInt(std::string_view key) {
    return Tb().TbBasic->GetIntValue(key);
}

// Logs on every call with a null value, so ask once and keep the answer.
bool IsMissing(const Json& data) {
    if (data.is_null()) Logger::Warning(kMissingData);
    return data.is_null();
}

void LogData(std::string_view key, const Json& data) {
    Logger::Error(base::Format("{0} data:{1}", key, base::JsonText(data)));
}

void SendGameEvent(std::uint32_t id, const base::Any& sender) {
    startup::GameEntry::Messenger()->SendEvent(id, sender);
}

} // namespace server
