// The base of everything that the hero shoots, whether from a weapon, his blade or his transformed self.
#pragma once

#include "battle/entities/base/Collectors.h"
#include "battle/entities/base/CustomEntityLogicBase.h"
#include "battle/entities/bullets/BulletEntityData.h"

namespace battle {

class BulletEntityLogic : public CustomEntityLogicBase {
public:
    // Of the latest show; null if that had data of another kind.
    std::shared_ptr<BulletEntityData> BulletData;

    const std::optional<SplitBulletData>& GetSplitBulletData() const { return base::Deref(BulletData).SplitBulletData; }

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;

    void SetBulletPlayerRenderOrder();
    // For a bullet that hits by contact, in its OnInit.
    TriggerCollector* InitEnemyCollector();
    // Bullets are drawn pointing up.
    void SetRotationByDirection();
    void SetMoveBehaviourDirection(base::Vec3 direction);
    // Marks the bullet as split, and answers the directions of its pieces by these attributes. None the second time.
    std::vector<base::Vec2> BeginSplit(CharacterEntityLogicBase* damageEnemy, const config::AttributeMap& attributes);

    TriggerCollector* _triggerCollector = nullptr;
};

} // namespace battle
