// A bullet without a class of its own: its data says how it moves, whom it hurts and when it ends. Enemies fire these.
#pragma once

#include "battle/entities/base/Collectors.h"
#include "battle/entities/base/CustomEntityLogicBase.h"
#include "battle/rules/damage/AttackInfo.h"

namespace battle {

enum class EBulletMoveType { None, Linear };
enum class EBulletDamageType { None, Trigger, DelayFixedTargetDamage, DelayFixedAreaDamage };
// Flags: the first limit to be reached ends the bullet.
enum class EBulletLifeTimeType { None = 0, Duration = 1, MoveDistance = 2, Screen = 4 };

class BulletEntityDataNew : public CustomEntityDataBase {
public:
    static constexpr int InfiniteDamageTimes = 0;

    static std::shared_ptr<BulletEntityDataNew> Create(std::string assetName, const AttackInfo& attackData);

    void LinearMove(base::Vec3 start, float speed, base::Vec3 direction, bool setRotationByDirection);
    void TriggerDamage(int layer, int maxDamageTimes, float interval);
    void DelayFixedTargetDamage(float delay, int targetId);
    // The last is the class to hurt, as in `&Collector::Find<PlayerEntityLogic>`.
    void DelayFixedAreaDamage(float delay, base::Rect area, int layerMask, Collector::Finder targetType);
    void SetLifeTimeOfDuration(float seconds);
    void SetLifeTimeOfMove(float distance);
    void SetLifetimeOfScreen();
    bool EndsBy(EBulletLifeTimeType limit) const;

    AttackInfo AttackData;
    EBulletMoveType MoveType = EBulletMoveType::None;
    float LinearMoveSpeed = 0;
    base::Vec3 LinearMoveDirection{0};
    bool SetRotationByDirection = false;
    EBulletDamageType DamageType = EBulletDamageType::None;
    int TriggerLayer = 0;
    int MaxDamageTimes = 0;
    float DamageInterval = 0;
    float DamageDelay = 0;
    int DamageTargetId = 0;
    base::Rect DamageArea;
    int DamageLayerMask = 0;
    Collector::Finder DamageTargetType = nullptr;
    EBulletLifeTimeType LifeTimeType = EBulletLifeTimeType::None;
    float LifeTimeDuration = 0;
    float LifeTimeMoveDistance = 0;

private:
    void AddLimit(EBulletLifeTimeType limit);
};

class BulletEntityLogicNew : public CustomEntityLogicBase {
public:
    std::shared_ptr<BulletEntityDataNew> BulletData;

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;

private:
    void InitMove();
    void InitDamage();
    void InitLifeTime();
    void DamageTarget();
    void DamageArea();

    engine::Collider* _collider2D = nullptr;
    CharacterCollector* _characterCollector = nullptr;
};

} // namespace battle
