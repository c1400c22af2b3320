/*
 * Prepares a running battle with an empty track and gives tests the means to place objects, steer
 * the hero and let physics run. All waiting goes through the driver, which advances the game.
 */
#include "tests/battle/ArenaTest.h"

#include "battle/entities/managers/PlayerManager.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/SlideMoveManager.h"
#include "engine/time/Time.h"
#include "shell/registry/CustomGameEntry.h"

namespace tests {

using namespace battle;

void ArenaTest::SetUp() {
    Play("login \n until procedure ProcedureBattle");
    // The queue is emptied before the battle form is awaited, so that little more can spawn. What
    // is already shown is closed below, and the last Step lets that take effect.
    RoleData().RunData.SpawnQueue.clear();
    RoleData().RunData.MaxMeters = 100000;
    Play("until form UIBattleForm \n wait 0.5");
    for (CustomEntityLogicBase* entity : Shown<CustomEntityLogicBase>())
        if (entity->EntityGroupName != "Player" && entity->EntityGroupName != "Terrain") entity->Close();
    driver.Step();
}

PlayerEntityLogic& ArenaTest::Hero() {
    return *Entities().Player->PlayerEntity;
}

std::shared_ptr<SpawnObject> ArenaTest::Ahead(float distance, SpawnObjectType type, SpawnObjectDetail detail, float x) {
    auto record = std::make_shared<SpawnObject>(type, 0);
    record->AreaIndex = ++m_lastArea;
    record->Detail = std::move(detail);
    record->PositionX = x;
    record->PositionY = Hero().Position().y + distance;
    return record;
}

void ArenaTest::SteerTo(float x) {
    const base::Vec2 from{375, 600};
    const base::Vec2 to =
        from + base::Vec2((x - Hero().Position().x) / shell::CustomGameEntry::Get<SlideMoveManager>()->UIToWorldX, 0);
    driver.Press(from);
    Steps(1);
    driver.MoveTo(to);
    Steps(12);
    driver.Release(to);
}

void ArenaTest::Steps(int count) {
    // Half a step short, so rounding cannot add one: for 12 the end is 11.5 steps away, and the
    // twelfth passes it.
    const float end = engine::Time::FixedNow() + (static_cast<float>(count) - 0.5f) * engine::Time::kFixedDelta;
    driver.Until([end] { return engine::Time::FixedNow() > end; }, "physics steps");
}

} // namespace tests
