// Any enemy, from a slime to a boss. The class itself only hurts on contact: at each show it is put together from
// modules (ModuleBase.h), which attack and react, and states (EnemyStates.h), which tell the modules when.
#pragma once

#include "battle/entities/base/CharacterEntityLogicBase.h"
#include "config/Enums.h"

#include <optional>
#include <typeindex>

namespace config {
struct EnemyConfig;
struct EnemyLogicConfig;
} // namespace config

namespace engine {
class Animator;
class Graphic;
} // namespace engine

namespace battle {

class EnemyStateBase;
class ModuleBase;
class TriggerCollector;

class EnemyEntityData : public CharacterEntityDataBase {
public:
    // With the sum of the attributes of the enemy's row and its logic row.
    static std::shared_ptr<EnemyEntityData> Create(std::string assetName, const config::EnemyConfig* config,
                                                   int entityType);

    const config::EnemyConfig* EnemyCfg = nullptr;
    const config::EnemyLogicConfig* EnemyLogic = nullptr;

    config::EnemyStatus Status() const { return static_cast<config::EnemyStatus>(SubType); }
    void Clear() override;
};

class EnemyEntityLogic : public CharacterEntityLogicBase {
public:
    // Where the machine goes after waiting, and once a walker has reached its target.
    std::optional<std::type_index> StateAfterIdle;
    std::optional<std::type_index> StateOfFixedAttackTarget;

    // Null while hidden.
    const std::shared_ptr<EnemyEntityData>& EnemyData() const { return m_enemyData; }
    // Null if the template has none.
    engine::Animator* EnemyAnimator() const { return m_animator; }
    engine::Node* ShadowObj() const { return m_shadow; }
    bool IsPlayingAttack() const;
    base::Vec3 Center() const;
    // It no longer blocks, hurts or can be hit.
    void DisableCollider() { SetCollidersState(&_enemyColliders, false); }

    template <class T>
    T* AddModule() {
        return static_cast<T*>(AddModule(base::Acquire<T>()));
    }
    template <class T>
    T* GetModule() const {
        for (const auto& module : _modules)
            if (T* wanted = dynamic_cast<T*>(module.get())) return wanted;
        return nullptr;
    }
    template <class T>
    void AddState() {
        _enemyStateList.push_back(base::Acquire<T>());
    }

    // What the states and the animations announce to every module.
    void PreWarm();
    void InstantAttack();
    void EnterPrecast();
    void LeavePrecast();
    void EnterContinuousAttack();
    void LeaveContinuousAttack();
    void EnterColdDown();
    void MoveStart();
    void MoveEnd();
    void OnSetTarget();
    void OnAnimationEventDamage();
    void OnAnimationEventEffect();

    void SetFreezeState(bool isFreeze) override;

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void OnHide(bool isShutdown, const base::Any& userData) override;
    void OnHpChange(int newHp, int oldHp) override;
    void OnHeal(int deltaHp) override;
    void OnDie() override;

private:
    ModuleBase* AddModule(std::shared_ptr<ModuleBase> module);
    template <class... Args>
    void Broadcast(void (ModuleBase::*hook)(Args...), Args... args);
    void InitRenderers();
    void StartStates();
    void InitContactDamage();
    void InitModules(); // In EnemyComposition.cpp.

    // The parts of the template, which live as long as this does.
    std::vector<engine::Collider*> _enemyColliders;
    engine::Collider* _collider = nullptr;
    TriggerCollector* _triggerCollector = nullptr;
    engine::Graphic* m_body = nullptr; // A sprite, or a figure of many pieces.
    engine::Graphic* _shadowSpriteRenderer = nullptr;
    engine::Animator* m_animator = nullptr;
    engine::Node* m_shadow = nullptr;

    std::vector<std::shared_ptr<EnemyStateBase>> _enemyStateList; // The machine starts in the first.
    std::vector<std::shared_ptr<ModuleBase>> _modules;
    std::shared_ptr<EnemyEntityData> m_enemyData;
};

} // namespace battle
