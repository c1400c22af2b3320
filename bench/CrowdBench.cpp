// What a physics step of the real game costs in a crowd: enemies in every cell ahead of the hero, and arrows that fly
// into them and are replaced as they are spent. Spawning, hits, floating numbers and effects all count; drawing does
// not.
#include "Crowds.h"
#include "base/Random.h"
#include "battle/entities/bullets/BulletKinds.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace battle;

void FillTheTrack(drive::Driver& driver, int enemies) {
    constexpr int kSlime = 1001, kPlenty = 1000000000;
    // Dropping the queued spawns keeps the chapter's own waves from changing the size of the
    // crowd.
    RoleData().RunData.SpawnQueue.clear();
    driver.UntilForm("UIBattleForm");
    Entities().Player->PlayerEntity->isPauseMove = true;
    Entities().Enemy->HideRangeEnemy(-1000, 1000);
    const base::Vec3 hero = Entities().Player->PlayerPos();
    // Rows of five, centred on the hero and starting 4 units ahead. Cell 7 is column 2 of row 1,
    // so it stands at x offset 0 and y offset 4.9; with 200 enemies the last row is at 39.1.
    for (int cell = 0; cell < enemies; ++cell)
        Entities().Enemy->SpawnEnemy(kSlime,
                                     hero + base::Vec3(0.82f * float(cell % 5 - 2), 4 + 0.9f * float(cell / 5), 0),
                                     config::EnemyStatus::Normal, 0);
    driver.Wait(1);
    for (const auto& enemy : Entities().Enemy->EnemyList()) {
        // Enough health to outlast the hits, so the crowd stays the same size while it is
        // measured; the value still fits a 32-bit int.
        enemy->CharacterData()->MaxHealth.SetValue(kPlenty);
        enemy->CharacterData()->CurHp.SetValue(kPlenty);
    }
}

void CrowdedStep(benchmark::State& state) {
    drive::Driver driver;
    drive::Execute(driver, "login");
    driver.UntilProcedure("ProcedureBattle");
    FillTheTrack(driver, static_cast<int>(state.range(0)));

    const int bowId = static_cast<int>(EquipmentIdType::Bow);
    const WeaponPtr bow = std::make_shared<WeaponBase>(config::Tb().TbWeapon->Get(bowId),
                                                       *config::Tb().TbWeaponMerge->GetWeaponMergeList(bowId).front(),
                                                       AttributeMap{{"range", 8}}, 0);
    AttackInfo attack(10, bow->AttrDict);
    attack.DamageType = bow->WeaponConfig->DamageType;
    attack.AttackSourceType = EAttackSourceType::Player;
    attack.AttackerWeaponType = bowId;
    attack.RangeType = EAttackRangeType::Far;
    // One slot for each arrow in flight. A slot that tests false belongs to a spent arrow and is
    // refilled at the start of the next frame, which holds the number steady.
    std::vector<base::Ref<PlayerBulletEntityData>> arrows(state.range(1));
    const auto frame = [&] {
        for (auto& arrow : arrows) {
            if (arrow) continue;
            const auto data = PlayerBulletEntityData::Create("Bullet/bow");
            data->Arm(bow, attack);
            data->Direction = {0, 1};
            // Scattered starts spread the hits over the columns and over time: the first row is
            // between 3.5 and 5.5 units away from an arrow's start.
            data->Position = Entities().Player->PlayerPos() +
                             base::Vec3(base::Rng().Range(-2.0f, 2.0f), base::Rng().Range(-1.5f, 0.5f), 0);
            arrow = data.get();
            Entities().PlayerBullet->SpawnSimpleBullet(data, framework::EntityLogicType::Of<BulletArrowEntityLogic>());
        }
        driver.Step();
    };
    // The first frame looses all the arrows at once. Running on for a while lets hits and
    // replacements settle into a steady mix before timing begins.
    for (int warmUp = 0; warmUp < 300; ++warmUp)
        frame();

    // A frame need not contain a fixed step, so each iteration runs frames until the fixed clock
    // has moved. Refilling the arrows is part of the measured time.
    for (auto _ : state)
        for (const float before = engine::Time::FixedNow(); engine::Time::FixedNow() == before;)
            frame();
}
BENCHMARK(CrowdedStep)->Apply(CrowdSizes)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace
