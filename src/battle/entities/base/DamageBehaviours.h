// The behaviours by which a bullet or an enemy hurts: on contact, in ticks, or as a beam that stops after so many rows.
#pragma once

#include "base/Delegate.h"
#include "battle/entities/base/Collectors.h"
#include "battle/entities/base/CustomEntityLogicBase.h"
#include "battle/rules/damage/AttackInfo.h"
#include "battle/rules/data/Writeable.h"

namespace battle {

class AttackManager;
class CharacterEntityLogicBase;

// Hits every character in a collector's list, each at most once an interval. With a limit it hides its entity in the
// step after the last hit.
class DamageBehaviour : public BehaviourBase {
public:
    // After each hit, which may have hidden the target.
    base::Event<CharacterEntityLogicBase*> OnDamage;

    // The list belongs to a collector of the same entity. A limit of 0 or less is none.
    void Run(CustomEntityLogicBase* entityLogic, int maxDamageTimes, float damageIntervalOfSameUnit,
             const ContactList& hurtTargets, const AttackInfo& attackInfo);
    // The hits dealt so far stay counted.
    void SetCollisionAttribute(int maxDamageTimes, float damageIntervalOfSameUnit);

    ~DamageBehaviour() override;
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;
    void FetchAhead() const override;
    void Clear() override;

private:
    friend class ContactList;

    struct Timer {
        int targetId;
        float seconds;
        bool inContact;
    };

    bool IsSpent() const { return !_isInfinite && _curDamageTimes >= _maxDamageTimes; }
    void ChooseTargets(float fixedDeltaTime);
    // While the list is empty, and no target is waited for, a step does nothing: it sleeps on the list until it
    // changes, or until its limit does.
    void Sleep();
    void Wake();
    // From the list's destructor: it stays asleep, as it has nothing left to read.
    void LoseList() { _asleep = false; }
    void StopSleeping();

    // What a step without contact reads comes first, so that it lies beside the behaviour's header.
    CustomEntityLogicBase* _entity = nullptr;
    const ContactList* _collidingInfo = nullptr;
    int _maxDamageTimes = 0;
    int _curDamageTimes = 0;
    bool _isInfinite = true;
    bool _asleep = false; // On its list.
    std::vector<Timer> _damageTimer;
    float _damageIntervalOfSameUnit = 0;
    AttackInfo _attackInfo;
    std::vector<EntityRef<CharacterEntityLogicBase>> _hurtList;
    AttackManager* _attackManager = nullptr;
    EntityRef<CharacterEntityLogicBase> m_splitFrom; // A bullet that split off a hit never hits that enemy.
};

namespace DamageBehaviourExt {
std::shared_ptr<DamageBehaviour> AddDamageBehaviour(CustomEntityLogicBase* entityLogic, int maxDamageTimes,
                                                    float damageIntervalOfSameUnit, const ContactList& hurtTargets,
                                                    const AttackInfo& attackInfo);
}

// Calls back in its first step and then once an interval, and hides its entity when one tick too many is due.
class InternalDamageBehaviour : public BehaviourBase, public IBehaviourRun<float, int, base::Action<>> {
public:
    void Run(CustomEntityLogicBase* entityLogic, float intervalTime, int totalDamageTimes,
             base::Action<> action) override;
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    CustomEntityLogicBase* _entityLogic = nullptr;
    float _intervalTime = 0;
    base::Action<> _action;
    float _timer = 0;
    int _totalDamageTimes = 0;
    int _accumulateDamageTimes = 0;
};

// Scales an upright beam so that it ends just past the first row of enemies that it cannot pierce.
class LaserThroughBehaviour : public BehaviourBase, public IBehaviourRun<engine::BoxCollider*, const IReadonly<int>*> {
public:
    static constexpr float Offset = 0.5f;
    static constexpr float RayCastDistance = 30;
    static constexpr int ResultCount = 20;

    void Run(CustomEntityLogicBase* entityLogic, engine::BoxCollider* laserCollider,
             const IReadonly<int>* troughCount) override;
    void FixedUpdate(float fixedDeltaTime, float fixedTime) override;

private:
    void CastAndScale();

    float _laserLength = 1;
    base::Vec2 _boxOverlapSize{0};
    std::vector<float> _castPosYList;
    engine::Node* _trans = nullptr;
    base::Ref<const IReadonly<int>> _troughCount;
    float _timer = 0;
};

} // namespace battle
