// Beams. One rides on its weapon for its life time, hurts in ticks, and is redrawn as its weapon and its target move.
#pragma once

#include "battle/entities/bullets/PlayerBulletEntityLogicBase.h"

namespace engine {
class LineRenderer;
}

namespace battle {

struct EnemyDieStatisticsEvent;

class BulletLaserEntityLogic : public PlayerBulletEntityLogicBase {
public:
    // The share of the attack that side beams and reflections deal.
    static float SplitDamageRatio();

private:
    void OnInit(const base::Any& userData) override;
    void OnLaunch() override;
    void OnInitScale() override {}
    // One tick of damage.
    void OnHitAoe(CharacterEntityLogicBase* damageEnemy) override;
    void AfterBehaviours() override;
    void LateUpdate() override;

    const LaserBulletData& Laser() const { return BulletData->LaserBulletData.value(); }
    base::Vec3 Start() const;
    AttackInfo SplitAttack() const;
    void HurtAlong(base::Vec3 from, base::Vec3 to, const AttackInfo& info);
    void CalFixedDamage();
    void CalReflectDamage();
    void CalDefaultDamage();
    void SetRender();
    void SetDefaultLaserRender();
    void DrawTo(base::Vec3 end, bool hits);
    void OnEnemyDie(const EnemyDieStatisticsEvent& event);

    engine::LineRenderer* _lineRenderer = nullptr;
    engine::Node* _flashParticle = nullptr;
    engine::Node* _hitParticle = nullptr;
    float _lineWidth = 0;
    int _lockedEnemyId = 0;
    base::Vec3 _lockedTargetPos{0};
    EntityRef<EnemyEntityLogic> _hitEnemy; // What the plain beam rests on.
    bool _physicsStepCompleted = false;
};

// A beam that is a collider, cut to the rows it can pierce, and lasts as long as its particles.
class BulletOldLaserEntityLogic : public ContactBulletEntityLogic {
    void OnInit(const base::Any& userData) override;
    void OnLaunch() override;

    float _lifeTime = 0.5f;
    engine::BoxCollider* _boxCollider2D = nullptr;
};

} // namespace battle
