// Shows the bullets that are described wholly by their data: the enemies', and the blade's in tower defence.
#pragma once

#include "battle/entities/managers/IEntityManagerLite.h"

namespace battle {

class BulletEntityDataNew;

class CommonBulletManager : public IEntityManagerLite {
public:
    // Logs an empty asset name and shows nothing.
    void Spawn(const std::shared_ptr<BulletEntityDataNew>& data, const std::string& entityGroup);
    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
};

} // namespace battle
