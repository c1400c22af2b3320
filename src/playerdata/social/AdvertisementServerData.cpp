/*
 * Keeps watch records by advertisement id, taken as a whole list or one record at a time. The view
 * counts read from them give the views that remain and decide the red dot of the weapon
 * advertisement.
 */
#include "playerdata/social/AdvertisementServerData.h"

#include "config/content/MarketTables.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void AdvertisementServerData::advertisement(const Json& data) {
    Receive(data, _data);
}

void AdvertisementServerData::_advertisement(const Json& data) {
    if (!IsMissing(data))
        UpsertBy(_data, &Advertisement::advertisement_id, FromJson<std::shared_ptr<Advertisement>>(data));
}

void AdvertisementServerData::DataUpdated() {
    Snapshot().advertisement = _data;
}

FirstCalculators AdvertisementServerData::AddFirstCalRedDot() {
    return {{EFirstType::Advertisement, {this, &AdvertisementServerData::OnCalRedDot}}};
}

int AdvertisementServerData::GetAdTimes(int id) const {
    const auto watched = FindBy(_data, &Advertisement::advertisement_id, id);
    return watched ? watched->times : 0;
}

int AdvertisementServerData::GetRemainedTime(int id, int limitTime) const {
    // With a limit of 5, 2 views leave 3, and 7 views leave 0 rather than -2.
    return std::max(WrappingSub(limitTime, GetAdTimes(id)), 0);
}

void AdvertisementServerData::OnCalRedDot() {
    const auto& pools = Tb().TbLotto->GetLottoConfigs(config::LottoType::Weapon);
    // Only the first weapon pool decides the dot. Without a pool front() would be invalid, so the
    // dot is left as it is.
    if (pools.empty()) return;
    SetRedDot(ERedDotSingleType::WeaponAd,
              GetAdTimes(pools.front()->AdvertisementId) < pools.front()->AdvertisementTimes);
}

} // namespace playerdata
