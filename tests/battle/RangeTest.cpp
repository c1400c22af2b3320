/*
 * Makes a quiet field on which damage can be measured. Place spawns an enemy and fills it to
 * kPlenty, Sweep refills the hero to the same figure, and DamageTo takes the damage to be whatever
 * is now missing from kPlenty, so it holds only for characters filled that way.
 */
#include "tests/battle/RangeTest.h"

#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/WeaponManager.h"
#include "shell/constants/BattleConstants.h"
#include "startup/runtime/EntityComponentExtension.h"

namespace tests {

using namespace battle;

namespace {

void FillUp(CharacterEntityLogicBase& character, int health) {
    character.CharacterData()->MaxHealth.SetValue(health);
    character.CharacterData()->CurHp.SetValue(health);
}

} // namespace

void RangeTest::SetUp() {
    ArenaTest::SetUp();
    Hero().isPauseMove = true;
    Sweep();
    driver.Wait(1);
}

RangeTest::Enemy RangeTest::Place(int enemyId, base::Vec2 offset, config::EnemyStatus status) {
    const int id = Entities().Enemy->SpawnEnemy(enemyId, Hero().Position() + base::Vec3(offset, 0), status,
                                                shell::BusinessConstants::RenderOrder::EnemyShadow);
    driver.Until([] { return !Entities().Enemy->IsSpawning(); }, "the enemy", 1);
    // A cast to a reference throws std::bad_cast if the id belongs to anything but an enemy.
    auto& enemy = dynamic_cast<EnemyEntityLogic&>(base::Deref(startup::EntityComponentExtension::GetGameEntity(id)));
    FillUp(enemy, kPlenty);
    return &enemy;
}

void RangeTest::Sweep() {
    // Weapons go first, so that none is left to fire while the field is being emptied.
    Entities().Weapon->ClearAllEquipment();
    for (int pass = 0; pass < 2; ++pass) { // The second is for what was still loading.
        for (CustomEntityLogicBase* entity : Shown<CustomEntityLogicBase>())
            if (entity->Available() && entity->EntityGroupName != "Player" && entity->EntityGroupName != "Terrain")
                entity->Close();
        Steps(2);
    }
    FillUp(Hero(), kPlenty);
}

int RangeTest::DamageTo(const CharacterEntityLogicBase* character) {
    return kPlenty - base::Deref(character).CharacterData()->CurHp.Value();
}

} // namespace tests
