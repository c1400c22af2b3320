/*
 * Short accessors over the player's server state; GetMain and GetAvatar both start from the record
 * that GetUserInfo points at.
 */
#include "playerdata/growth/WeaponServerData.h"
#include "server/records/Attribute.h"
#include "server/routing/MainSceneData.h"
#include "shell/data/DataUtil.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/DataRepository.h"

namespace shell::DataUtil {

base::Object* detail::FindServerData(const std::type_info& type) {
    return CustomGameEntry::Get<DataRepository>()->GetDataInstance(type);
}

server::UserInfo* GetUserInfo() {
    return &server::Snapshot();
}

// The record keeps ownership of what is returned, and the pointer is null while it holds no main
// data.
const server::Main* GetMain() {
    return GetUserInfo()->main.get();
}

server::RedDotManager* GetRedDotManager() {
    return &server::Hall().RedDotManager();
}

// Returned by value, so a default avatar can stand in when the record has no attribute yet.
server::AttributeAvatar GetAvatar() {
    const auto& attribute = GetUserInfo()->attribute;
    return attribute ? attribute->avatar : server::AttributeAvatar();
}

int GetWeaponStatus(int weaponId) {
    return static_cast<int>(server::Block<playerdata::WeaponServerData>().GetWeaponStatus(weaponId));
}

} // namespace shell::DataUtil
