/*
 * Deals an entity's damage in three ways. DamageBehaviour reads a contact list, picks the targets
 * whose interval has passed and sends them to AttackManager; with no contacts it sleeps until the
 * list wakes it. InternalDamageBehaviour calls an action a fixed number of times and then closes
 * the entity. LaserThroughBehaviour deals none itself, but scales the laser to end at the row of
 * enemies it cannot pierce.
 */
#include "battle/entities/base/DamageBehaviours.h"

#include "base/Prefetch.h"
#include "battle/entities/base/CharacterEntityLogicBase.h"
#include "battle/entities/bullets/BulletEntityLogic.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/flow/CameraManager.h"
#include "shell/constants/Layer.h"
#include "shell/registry/CustomGameEntry.h"

#include <algorithm>
#include <utility>

namespace battle {

void DamageBehaviour::Run(CustomEntityLogicBase* entityLogic, int maxDamageTimes, float damageIntervalOfSameUnit,
                          const ContactList& hurtTargets, const AttackInfo& attackInfo) {
    _attackManager = shell::CustomGameEntry::Get<AttackManager>();
    _entity = entityLogic;
    _collidingInfo = &hurtTargets;
    _attackInfo = attackInfo;
    SetCollisionAttribute(maxDamageTimes, damageIntervalOfSameUnit);
    const auto* bullet = dynamic_cast<BulletEntityLogic*>(entityLogic);
    // A bullet that carries split data remembers the enemy named there, and the step below passes
    // over it.
    if (bullet && bullet->BulletData && bullet->GetSplitBulletData())
        m_splitFrom = bullet->GetSplitBulletData()->DamageEnemy;
}

DamageBehaviour::~DamageBehaviour() {
    StopSleeping();
}

void DamageBehaviour::SetCollisionAttribute(int maxDamageTimes, float damageIntervalOfSameUnit) {
    _maxDamageTimes = maxDamageTimes;
    _damageIntervalOfSameUnit = damageIntervalOfSameUnit;
    // A limit of 0 or less means no limit.
    _isInfinite = maxDamageTimes <= 0;
    // No step would look at the new limit during sleep. The list must forget this behaviour first,
    // or it would later wake one that no longer sleeps on it.
    if (_asleep) {
        StopSleeping();
        _entity->WakeBehaviour(*this);
    }
}

void DamageBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    // Looked at when a step begins, so the entity closes in the step after its last hit.
    if (IsSpent()) return _entity->Close();
    if (_collidingInfo->empty()) {
        // Timers do not run during sleep, so they go now, and a target that returns counts as new.
        _damageTimer.clear();
        return Sleep();
    }

    ChooseTargets(fixedDeltaTime);
    // A hit or an OnDamage handler may end this behaviour or use up the limit, so both are checked
    // before the next target. Hits on different targets share one count.
    for (std::size_t i = 0; i < _hurtList.size() && IsAlive() && !IsSpent(); ++i) {
        CharacterEntityLogicBase* target = _hurtList[i];
        if (!target || target == m_splitFrom) continue;
        _attackManager->Attack(_attackInfo, target);
        OnDamage.Invoke(target);
        if (!_isInfinite) ++_curDamageTimes;
    }
}

void DamageBehaviour::FetchAhead() const {
    base::Prefetch(_collidingInfo, sizeof(ContactList));
}

// A target that has left and comes back is hit at once.
void DamageBehaviour::ChooseTargets(float fixedDeltaTime) {
    for (Timer& timer : _damageTimer) {
        timer.seconds += fixedDeltaTime;
        timer.inContact = false;
    }
    _hurtList.clear();
    for (engine::Component* contact : *_collidingInfo) {
        auto* target = dynamic_cast<CharacterEntityLogicBase*>(contact);
        if (!target) continue;
        // With an interval of 0.5 and steps of 0.2, a new target is hit at once, waits at 0.2 and
        // 0.4, and is hit again at 0.6. An interval of 0 hits in each step.
        const auto timer = std::ranges::find(_damageTimer, target->Id(), &Timer::targetId);
        if (timer == _damageTimer.end()) {
            _damageTimer.push_back({target->Id(), 0, true});
        } else {
            // Marked before the interval is tested; otherwise a waiting target would lose its
            // timer below and be hit in the next step as a new one.
            timer->inContact = true;
            if (timer->seconds < _damageIntervalOfSameUnit) continue;
            timer->seconds = 0;
        }
        _hurtList.emplace_back(target);
    }
    std::erase_if(_damageTimer, [](const Timer& timer) { return !timer.inContact; });
}

void DamageBehaviour::Sleep() {
    // The list is asked first, as SleepBehaviour already marks the behaviour asleep. In the other
    // order, one refused by an occupied list would sleep with nothing to wake it.
    if (_collidingInfo->m_sleeper || !_entity->SleepBehaviour(*this)) return;
    _collidingInfo->m_sleeper = this;
    _asleep = true;
}

void DamageBehaviour::Wake() {
    // The list has dropped its pointer before it calls this, so only the behaviour's own side is
    // undone.
    _asleep = false;
    _entity->WakeBehaviour(*this);
}

void DamageBehaviour::StopSleeping() {
    // Touches the list only if this behaviour is its sleeper, so repeated calls do nothing and
    // another's place is left alone.
    if (std::exchange(_asleep, false)) _collidingInfo->m_sleeper = nullptr;
}

void DamageBehaviour::Clear() {
    StopSleeping();
    OnDamage.Clear();
    _hurtList.clear();
}

std::shared_ptr<DamageBehaviour> DamageBehaviourExt::AddDamageBehaviour(CustomEntityLogicBase* entityLogic,
                                                                        int maxDamageTimes,
                                                                        float damageIntervalOfSameUnit,
                                                                        const ContactList& hurtTargets,
                                                                        const AttackInfo& attackInfo) {
    return entityLogic->AddBehaviour<DamageBehaviour>(maxDamageTimes, damageIntervalOfSameUnit, hurtTargets,
                                                      attackInfo);
}

void InternalDamageBehaviour::Run(CustomEntityLogicBase* entityLogic, float intervalTime, int totalDamageTimes,
                                  base::Action<> action) {
    _entityLogic = entityLogic;
    // Starting at a full interval makes the first step act.
    _timer = _intervalTime = intervalTime;
    _totalDamageTimes = totalDamageTimes;
    _action = std::move(action);
}

void InternalDamageBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    _timer += fixedDeltaTime;
    if (_timer < _intervalTime) return;
    // Closing waits one more interval after the last action: with an interval of 1 and a total of
    // 3, actions come at about 0, 1 and 2, and the close at about 3. A total of 0 closes in the
    // first step.
    if (_accumulateDamageTimes >= _totalDamageTimes) return _entityLogic->Close();
    _timer = 0;
    ++_accumulateDamageTimes;
    _action();
}

void LaserThroughBehaviour::Run(CustomEntityLogicBase* entityLogic, engine::BoxCollider* laserCollider,
                                const IReadonly<int>* troughCount) {
    _laserLength = base::Deref(laserCollider).size.y;
    _boxOverlapSize = {laserCollider->size.x, RayCastDistance};
    _trans = entityLogic->GetNode();
    _troughCount = troughCount;
    CastAndScale();
}

void LaserThroughBehaviour::FixedUpdate(float fixedDeltaTime, float) {
    constexpr float kFirstRecast = 0.2f;
    _timer += fixedDeltaTime;
    // The timer is never set back, so from 0.2 on the cast is repeated in each step.
    if (_timer >= kFirstRecast) CastAndScale();
}

void LaserThroughBehaviour::CastAndScale() {
    const base::Vec2 from = _trans->Position();
    std::array<engine::Collider*, ResultCount> found;
    // The centre lies half the distance above the laser's origin, so the box starts at the origin
    // and extends upwards.
    const int count = engine::Physics::OverlapBox(from + base::Vec2(0, RayCastDistance / 2), _boxOverlapSize, 0,
                                                  shell::BusinessConstants::Layer::EnemyLayerMask(), found);
    _castPosYList.clear();
    for (int i = 0; i < count; ++i) {
        const float y = found[i]->GetNode()->Position().y;
        // Enemies at nearly the same height form one row: heights of 2, 2.005 and 5 give the rows
        // 2 and 5.
        if (std::ranges::all_of(_castPosYList, [y](float row) { return std::abs(row - y) > 0.01f; }))
            _castPosYList.push_back(y);
    }

    base::Vec3 scale = _trans->LocalScale();
    // Back to full length first, which stays if the laser can pierce all rows or there are none.
    scale.y = 1;
    if (const int pierced = _troughCount ? std::max(_troughCount->Value(), 0) : 0;
        pierced < std::ssize(_castPosYList)) {
        std::ranges::sort(_castPosYList);
        const float viewTop = shell::CustomGameEntry::Get<CameraManager>()->GetViewWorldRect().Max().y;
        // Sorted upwards, the row at index pierced is the first that stops the laser: with rows 2
        // and 5 and a count of 1 that is 5. The top of the view caps the reach.
        const float reach = std::min(std::abs(_castPosYList[pierced] - from.y), std::abs(viewTop - from.y));
        scale.y = (reach + Offset) / _laserLength;
    }
    _trans->SetLocalScale(scale);
}

} // namespace battle
