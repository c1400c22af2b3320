/*
 * Implements the shared rules for a collection with one worn piece: replace the list, update
 * pieces, or move the worn mark. The mark lives both in the records' bool_wear and in m_wornId,
 * which GetWearing reads.
 */
#include "playerdata/growth/WearableServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

template <class T, int T::* Id>
std::shared_ptr<T> WearableServerData<T, Id>::Find(int id) const {
    return FindBy(this->_data, Id, id);
}

template <class T, int T::* Id>
void WearableServerData<T, Id>::Replace(std::string_view key, const Json& data) {
    if (!Receive(data, this->_data)) return;
    if (const auto worn = FindBy(this->_data, &T::bool_wear, true)) m_wornId = (*worn).*Id;
    Logger::Error(kHandledNote);
    LogData(key, data);
}

template <class T, int T::* Id>
void WearableServerData<T, Id>::Update(std::string_view key, const Json& data) {
    if (IsMissing(data)) return;
    for (const auto& changed : FromJson<Records<T>>(data))
        ReplaceBy(this->_data, Id, changed);
    LogData(key, data);
}

template <class T, int T::* Id>
void WearableServerData<T, Id>::Wear(std::string_view key, const Json& data) {
    if (IsMissing(data)) return;
    const auto ids = FromJson<std::vector<int>>(data);
    // The old mark goes first, so that choosing the piece already worn leaves it worn. Only the
    // first id received counts, and m_wornId moves only if that piece is in the list.
    if (const auto worn = FindBy(this->_data, &T::bool_wear, true)) worn->bool_wear = false;
    if (const auto chosen = ids.empty() ? nullptr : Find(ids.front())) {
        chosen->bool_wear = true;
        m_wornId = ids.front();
    }
    if (key == "_mount_wear") Logger::Error(kHandledNote);
    LogData(key, data);
}

// The template bodies are visible only here, so each kind needs its own instantiation to link.
template class WearableServerData<Mount, &Mount::mount_id>;
template class WearableServerData<Wing, &Wing::wing_id>;

} // namespace playerdata
