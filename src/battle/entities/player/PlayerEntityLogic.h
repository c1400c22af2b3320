// The hero. He runs up the track, strikes what stops him, heals himself if his gear says so, dies and is revived. His
// states are in PlayerStates.h, his running in PlayerBehaviours.h and his looks in PlayerSkinHelper.h.
#pragma once

#include "base/Task.h"
#include "battle/entities/base/CharacterEntityLogicBase.h"
#include "battle/entities/player/PlayerAttackStateData.h"
#include "engine/physics/Collider.h"

namespace battle {

enum class EPlayMode;
class BattleRoleData;
class EnemyEntityLogic;
class PlayerSkinHelper;

class PlayerEntityData : public CharacterEntityDataBase {
public:
    static std::shared_ptr<PlayerEntityData> Create(std::string assetName, int entityType);

    EPlayMode PlayMode{};
};

class PlayerEntityLogic : public CharacterEntityLogicBase, public engine::ContactListener {
public:
    // Holds him still: in the store, and while he is dead.
    bool isPauseMove = false;

    const std::shared_ptr<PlayerEntityData>& PlayerData() const { return m_playerData; }
    PlayerAttackStateData& AttackStateData() { return _attackStateData; }
    // Null if the template has no "player_skin".
    PlayerSkinHelper* Skin() const;

    base::Vec3 Center() const;
    bool IsTouchingEnemy() const { return !_colliderEnemy.empty(); }
    bool IsAbleToMeleeCombo() const { return IsTouchingEnemy() && _attackStateData.IsComboValid(); }
    bool IsAbleToRemoteAttack() const { return HasEnemyInFireRange() && _attackStateData.IsComboValid(); }
    bool HasEnemyInFireRange() const;

    // Reads the blade's attributes from the run again.
    void RefreshAttribute();
    void InitBehaviour(const BattleRoleData* roleData = nullptr);

    void MeleeAttack(int attackFlag, PlayerAttackRangeOffset range);
    void RemoteAttack(int attackFlag);
    void ResetAttackState() { _attackStateData.IsAttackExecuted = false; }
    // A fan round the direction, ten degrees apart.
    static std::vector<base::Vec3> GetSectorDir(base::Vec3 direction, int count);

    // Steering waits until he is there.
    void DashTo(base::Vec3 position, float duration);
    void RebirthPlayer();
    void SetSkinState(bool visible);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void OnHide(bool isShutdown, const base::Any& userData) override;
    void OnHeal(int deltaHp) override;
    void OnDie() override;

private:
    void InitSkin();
    void InitAttackRange();
    base::Task<> DressAndStart(base::Owner showing);
    void StartMoving(const BattleRoleData& roleData);

    void InitHotAndShield();
    void InitFirstAid();
    void TriggerFirstAid(int hp);

    void SetWaveAssetName();
    void TryFireWave(int& flags);
    static void PlayAttackSoundByFlag(int flags);

    std::vector<const EnemyEntityLogic*> _colliderEnemy; // Only compared; hiding an enemy takes it out.
    Writeable<float> _hotAndShieldInterval{1};
    int _firstAidTimesLeft = 0;
    base::Ref<engine::Body> _rigidbody;
    base::Ref<engine::Collider> _bodyCollider;
    PlayerAttackStateData _attackStateData;
    base::Ref<PlayerSkinHelper> _skin;
    std::string _waveAssetName;
    std::shared_ptr<PlayerEntityData> m_playerData;
};

// What the hero defends in the tower-defence mode.
class FenceEntityLogic : public CharacterEntityLogicBase {
protected:
    void OnDie() override { Close(); }
};

} // namespace battle
