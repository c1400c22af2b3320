// Chain lightning: the staff's ball sets off a bolt from the enemy it hits, and each bolt the next, "launch" in all.
#pragma once

#include "battle/entities/bullets/PlayerBulletEntityLogicBase.h"

#include <set>

namespace battle {

class BulletZeusStaffLightningEntityData : public PlayerBulletEntityData {
public:
    // Shared by the bolts of one chain, so that none strikes an enemy twice.
    struct HitEnemyData {
        static std::shared_ptr<HitEnemyData> Create() { return std::make_shared<HitEnemyData>(); }
        std::set<int> EnemyIdList;
    };

    static std::shared_ptr<BulletZeusStaffLightningEntityData> Create(std::string assetName);

    EntityRef<EnemyEntityLogic> TargetEnemy;
    std::shared_ptr<HitEnemyData> HitData;
    int LaunchTimesLeft = 0; // Bolts that may follow this one.
};

class BulletZeusStaffEntityLogic : public ContactBulletEntityLogic {
    void OnLaunch() override;
    void FireLightning(CharacterEntityLogicBase* struck);
};

class BulletZeusStaffLightingEntityLogic : public PlayerBulletEntityLogicBase {
public:
    static constexpr float LightningLength = 2; // Of the picture, at scale 1.

private:
    void OnLaunch() override;
    void HurtEnemy();
    void SpawnLightning();

    std::shared_ptr<BulletZeusStaffLightningEntityData> _bulletZeusData;
    base::Vec3 _lightingEndPos{0};
};

} // namespace battle
