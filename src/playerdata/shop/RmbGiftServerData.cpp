/*
 * Takes the whole gift list through rmb_gift, merges single gifts through _rmb_gift, and looks
 * gifts up by store id in the result.
 */
#include "playerdata/shop/RmbGiftServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void RmbGiftServerData::rmb_gift(const Json& data) {
    if (Receive(data, _data)) m_received = true;
}

void RmbGiftServerData::_rmb_gift(const Json& data) {
    if (IsMissing(data)) return;
    const auto gift = FromJson<std::shared_ptr<RmbGift>>(data);
    const auto held = std::ranges::find_if(_data, [&](const auto& other) {
        // An id counts only above 0, so two gifts with id 0 do not match by id. An equal store id
        // matches in any case, and the new gift then replaces the held one.
        return (gift->id > 0 && other->id == gift->id) || other->store_id == gift->store_id;
    });
    if (held == _data.end())
        _data.push_back(gift);
    else
        *held = gift;
    m_received = true;
}

void RmbGiftServerData::DataUpdated() {
    Snapshot().rmb_gift = _data;
}

std::shared_ptr<RmbGift> RmbGiftServerData::Purchased(int id) const {
    // This only logs; the search below still runs.
    if (!m_received) Logger::Error("rmb gift list is null!");
    return FindBy(_data, &RmbGift::store_id, id);
}

} // namespace playerdata
