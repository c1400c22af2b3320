// The modules by which an enemy does harm, or heals. The two tools make the bullets; the others say when and where.
#pragma once

#include "battle/entities/enemy/DataModules.h"

namespace battle {

// A shot that flies until it hits or leaves the screen.
class FireArrowBulletToolMod : public ModuleBase {
public:
    void Fire(base::Vec3 position, base::Vec3 direction);
};

// A strike that stands on an area, and hurts there halfway through its life.
class FireRangeBulletToolMod : public ModuleBase {
public:
    void Fire(base::Rect area);
};

class FireDownBulletFromSelfModule : public ModuleBase {
public:
    void OnEnemyInstantAttack() override;
};

class FireRangeBulletModule : public ModuleBase {
public:
    void OnEnemyInstantAttack() override;
};

// A shot at the target, which hits when it would arrive: it cannot be dodged.
class FireDirectBulletModule : public ModuleBase {
public:
    void OnEnemyInstantAttack() override;
};

// An attack of several strikes, AttackInterval apart. Those still to come are called off by the enemy's death.
class SalvoModule : public ModuleBase {
public:
    void OnLoadModuleDependency() override;
    void OnEnemyDie() override { m_salvo.End(); }
    void Clear() override;

protected:
    virtual int StrikeCount() const = 0;
    // From the start of a strike to its blow.
    virtual float StrikeTime() const { return 0; }

    base::Scope m_salvo;
};

// Bullets that fall down random lanes from the top of the screen.
class FireDownBulletFromTopModule : public SalvoModule {
public:
    void OnEnterContinuousAttack() override;

private:
    int StrikeCount() const override;
    base::Task<> Drop(base::Owner salvo, float delay);
};

// Warned strikes on different columns, one after another, at the height the hero had when it began.
class ChainAttackModule : public SalvoModule {
public:
    void OnEnterContinuousAttack() override;
    void Attack(base::Rect area);

private:
    int StrikeCount() const override;
    float StrikeTime() const override;
    base::Task<> Strike(base::Owner salvo, float delay, base::Rect area);
};

class AttackInRangeByAnimEventModule : public ModuleBase {
public:
    void OnAnimationEventDamage() override;
};

class AttackEffectByAnimEventModule : public ModuleBase {
public:
    void OnAnimationEventEffect() override;
};

// Hits the target however far it has got meanwhile.
class MeleeByAnimEventModule : public ModuleBase {
public:
    void OnAnimationEventDamage() override;
};

class CureOtherUnitModule : public ModuleBase {
public:
    // Heals one wounded enemy nearby, which may be the healer, by its attack.
    void Cure();
};

} // namespace battle
