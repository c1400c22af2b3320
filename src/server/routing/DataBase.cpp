/*
 * Stamps a block's refresh time from the engine's real-time clock and finds blocks by type, asking
 * the repository anew on each call.
 */
#include "server/routing/DataBase.h"

#include "engine/time/Time.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/DataRepository.h"

namespace server {

void DataBlock::RefreshTime() {
    TimeStamp = static_cast<float>(engine::Time::Realtime());
}

DataBlock& BlockOfType(std::type_index type) {
    return base::Deref(shell::CustomGameEntry::Get<shell::DataRepository>()->GetDataInstance(type));
}

} // namespace server
