// What each weapon's bullet does. The beams are in LaserBullets.h and the chain lightning in ZeusStaffBullets.h.
#pragma once

#include "base/Task.h"
#include "battle/entities/bullets/PlayerBulletEntityLogicBase.h"

namespace battle {

// Also what a split bullet breaks into.
class BulletArrowEntityLogic : public ContactBulletEntityLogic {
    void OnLaunch() override;
};

class BulletAxeEntityLogic : public ContactBulletEntityLogic {
    void OnLaunch() override;
    void AxeAoeDamage();
};

// Swings out and in on a curve, and is harmless while it swings out.
class BulletBezierEntityLogic : public ContactBulletEntityLogic {
    void OnLaunch() override;
    void OnInitScale() override;
    base::Task<> ArmLater(base::Owner showing);
};

// With "cyvlet_per_round" it cuts through everything, and turns back after that many hits.
class BulletBoomerangEntityLogic : public ContactBulletEntityLogic {
    void OnLaunch() override;
    void TryReverseDir();

    int _hurtCount = 0;
    int _cyvletPerRound = 0;
};

// Bounces on "launch" times, to the nearest enemy ahead that it has not hit yet.
class BulletDurianEntityLogic : public ContactBulletEntityLogic {
public:
    static constexpr float RayCastRadius = 10;
    static constexpr int ResultCount = 100;

private:
    void OnLaunch() override;
    void DurianJump(CharacterEntityLogicBase* enemy);
    void SetDirectionByCircle(const CharacterEntityLogicBase* hurtEnemy);

    int _jumpCountLeft = 0;
    std::vector<int> _hurtEnemySet; // Entity ids.
};

class BulletGrenadeEntityLogic : public ContactBulletEntityLogic {
    void OnLaunch() override;
    void AddDrugBuff(CharacterEntityLogicBase* enemy);
};

class BulletMusketEntityLogic : public ContactBulletEntityLogic {
    void OnLaunch() override;
    void MusketAoeDamage();
};

// These two ride on their weapon, and end with it.
class BulletFishBoneEntityLogic : public ContactBulletEntityLogic {
    void OnLaunch() override;
};

class BulletFireHaloEntityLogic : public ContactBulletEntityLogic {
    void OnInit(const base::Any& userData) override;
    void OnLaunch() override { AddContactDamage(); }
};

// Comes down where it is shown, and lasts as long as its animation.
class SkyBulletEntityLogic : public PlayerBulletEntityLogicBase {
protected:
    static constexpr float kStrikeRadius = 0.2f;

    // `share` is how far into the animation it lands.
    void StrikeAt(float share, base::Action<> strike);

private:
    void OnInit(const base::Any& userData) override;
    void InitLifeTime();

    float _lifeTime = 0;
};

class BulletConductorEntityLogic : public SkyBulletEntityLogic {
    void OnLaunch() override { StrikeAt(0.5f, {this, &BulletConductorEntityLogic::DetectAndHurt}); }
    void DetectAndHurt();
};

class BulletFireAxeEntityLogic : public SkyBulletEntityLogic {
    void OnLaunch() override { StrikeAt(0.7f, {this, &BulletFireAxeEntityLogic::Damage}); }
    void Damage();
};

} // namespace battle
