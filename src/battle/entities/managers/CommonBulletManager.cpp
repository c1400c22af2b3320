/*
 * Passes bullet data to ShowIfNamed to be shown as a BulletEntityLogicNew, and claims that class
 * in IsTypeMatch; no list of the bullets is kept here.
 */
#include "battle/entities/managers/CommonBulletManager.h"

#include "battle/entities/enemy/BulletEntityNew.h"
#include "battle/entities/managers/EntityManagerUtil.h"

namespace battle {

void CommonBulletManager::Spawn(const std::shared_ptr<BulletEntityDataNew>& data, const std::string& entityGroup) {
    EntityManagerUtil::ShowIfNamed(framework::EntityLogicType::Of<BulletEntityLogicNew>(), entityGroup, data);
}

bool CommonBulletManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    return dynamic_cast<const BulletEntityLogicNew*>(&logic) != nullptr;
}

} // namespace battle
