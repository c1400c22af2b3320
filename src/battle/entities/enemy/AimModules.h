// The modules that choose where an enemy will strike or walk, and the one that warns the player of it.
#pragma once

#include "battle/entities/enemy/DataModules.h"

namespace battle {

class AttackAlertManager;

// A warning on the track, for as long as this is kept.
class ShownAlert {
public:
    ShownAlert(const config::EnemyLogicConfig& row, base::Rect area, ERangeDirection direction);
    ShownAlert(const ShownAlert&) = delete;
    ShownAlert& operator=(const ShownAlert&) = delete;
    ~ShownAlert();

private:
    base::Ref<AttackAlertManager> m_manager;
    int m_id = 0;
};

class AttackAlertModule : public ModuleBase {
public:
    void RemoveAlert() { m_alert.reset(); }

    void OnEnterPrecast() override;
    void OnLeavePrecast() override { RemoveAlert(); }
    void OnEnemyDie() override { RemoveAlert(); }
    void Clear() override;

private:
    std::optional<ShownAlert> m_alert;
};

// Some whole lanes, anywhere across the track, in front of the enemy.
class SetRangeByGroundModule : public ModuleBase {
public:
    void OnEnemyShow() override;
    void OnEnemyPreWarm() override;

private:
    float m_topY = 0;
};

// The same, swept from the nearer verge.
class SetRangeSlashModule : public SetRangeByGroundModule {
public:
    void OnEnemyPreWarm() override;
};

// Where the hero is now, as far as the enemy reaches.
class SetRangeLightningModule : public ModuleBase {
public:
    void OnEnemyPreWarm() override;
};

// Stops a walker short of its target.
class SetDestinationMod : public ModuleBase {
protected:
    void SetDestination(float fromPlayer, float fromFence);
};

class SetDestinationOfMeleeMod : public SetDestinationMod {
public:
    void OnSetTarget() override { SetDestination(0.8f, 1); }
};

class SetDestinationOfRemoteMod : public SetDestinationMod {
public:
    void OnSetTarget() override;
};

} // namespace battle
