// An arena made into a shooting range: the hero stands still and cannot die, and the camera has come to rest.
#pragma once

#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "tests/battle/ArenaTest.h"

namespace tests {

class RangeTest : public ArenaTest {
protected:
    using Enemy = battle::EntityRef<battle::EnemyEntityLogic>;
    static constexpr int kPlenty = 1000000;
    static constexpr int kSlime = 1001;

    void SetUp() override;
    // Shown by the time this returns, that far from the hero, with plenty of health.
    Enemy Place(int enemyId, base::Vec2 offset, config::EnemyStatus status = config::EnemyStatus::Normal);
    // Takes away the enemies and whatever is in the air, and heals the hero.
    void Sweep();
    static int DamageTo(const battle::CharacterEntityLogicBase* character);
};

} // namespace tests
