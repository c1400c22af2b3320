// The base of the bullets that weapons fire: the flights, hits and after-effects that the kinds are put together from,
// each tuned by the attributes of the weapon.
#pragma once

#include "battle/entities/bullets/BulletEntityLogic.h"

namespace config {
struct WeaponMergeConfig;
}

namespace battle {

class DamageBehaviour;
class EnemyEntityLogic;

class PlayerBulletEntityLogicBase : public BulletEntityLogic {
public:
    // The nearest accepted enemy in range that is more than a row away, or else the nearest; null if there is none.
    // Sorts the list.
    static EnemyEntityLogic* GetZeusLightningTarget(base::Vec3 startPosition, float range,
                                                    std::vector<EnemyEntityLogic*>& enemyList,
                                                    const base::Delegate<bool(int)>& idValidator);

protected:
    void OnShow(const base::Any& userData) override;
    // Shown with a weapon's data: the kind adds its behaviours, in the order they are to run.
    virtual void OnLaunch() = 0;
    virtual void OnHitAoe(CharacterEntityLogicBase* damageEnemy);
    virtual void OnHitSplit(CharacterEntityLogicBase* damageEnemy);
    virtual void Split(base::Vec2 direction, base::Vec3 pos);
    virtual void OnInitScale();

    IWeaponBase& Weapon() const { return *PlayerBulletData->WeaponAttr; }
    const AttackInfo& Attack() const { return PlayerBulletData->AttackInfoData; }
    AttackInfo AttackOf(int amount) const;
    std::optional<float> FindAttr(std::string_view name) const;
    float Attr(std::string_view name) const { return FindAttr(name).value_or(0); }
    float EffectSize() const;

    void AddMoveAndRangeLifeBehaviour();
    void AddBezierAndRangeLifeBehaviour();
    void AddRotateBehaviour();
    // Hurts what the collector touches, with the hit effect and the weapon's buff.
    std::shared_ptr<DamageBehaviour> AddPlayerBulletDamageBehaviour(const ContactList& collection, bool isInfinite);

    void AddBuffToEnemy(CharacterEntityLogicBase* enemy);
    void PlayHitEnemyEffect(CharacterEntityLogicBase* enemy);
    // The merge row's explosion or cloud, for a second.
    void PlayExtraEffect();
    static void Hurt(const AttackInfo& info, CharacterEntityLogicBase* enemy);
    static void ForEnemiesAround(base::Vec3 center, float radius, const base::Action<EnemyEntityLogic*>& action);
    static void HurtAround(base::Vec3 center, float radius, const AttackInfo& info);
    // With the hit effect on each.
    void StrikeAround(float radius);

    std::shared_ptr<PlayerBulletEntityData> PlayerBulletData;
};

// A bullet that hits what it touches.
class ContactBulletEntityLogic : public PlayerBulletEntityLogicBase {
protected:
    void OnInit(const base::Any& userData) override;
    std::shared_ptr<DamageBehaviour> AddContactDamage(bool isInfinite = false);
    // To the end of its range or the edge of the screen, point first or spinning.
    void FlyStraight();
    void FlySpinning();
};

} // namespace battle
