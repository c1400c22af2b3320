// What a run costs without drawing: one crowded step, and a whole chapter against the clock.
#include "Crowds.h"
#include "base/Random.h"
#include "battle/entities/bullets/BulletKinds.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/damage/Calculators.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/EntityTables.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/entity/EntityComponent.h"
#include "shell/constants/BattleConstants.h"
#include "startup/launch/GameEntry.h"
#include "tools/drive/Game.h"
#include "tools/drive/RunBot.h"

#include <benchmark/benchmark.h>

namespace {

using namespace battle;
namespace Constants = shell::BusinessConstants;

template <class Logic>
std::vector<Logic*> Shown() {
    std::vector<Logic*> shown;
    for (const framework::Entity* entity : startup::GameEntry::Entity()->GetAllLoadedEntities())
        if (auto* logic = dynamic_cast<Logic*>(entity->Logic())) shown.push_back(logic);
    return shown;
}

// A hero standing before rows of enemies that never fall, with arrows loosed among them as fast as they are spent.
class Crowd {
public:
    Crowd(int enemies, int bullets) : m_bullets(bullets) {
        using namespace Constants::SpawnGrid;
        drive::LogIn(driver);
        driver.UntilProcedure("ProcedureBattle");
        RoleData().RunData.SpawnQueue.clear();
        driver.UntilForm("UIBattleForm");
        Entities().Player->PlayerEntity->isPauseMove = true;
        RoleData().AddWeapon2(0, 0, &config::Tb().TbWeaponMerge->Get(kBow));
        PlayerCalculator::RefreshWeapon();

        m_start = Entities().Player->PlayerPos().y + 2;
        m_length = static_cast<float>(enemies / AreaWidth) * ScaleHeight;
        // Arrows end at the edge of the view, so that has to hold the whole crowd.
        engine::Camera::Main()->orthographicSize = m_length + 10;
        for (int i = 0; i < enemies; ++i)
            Entities().Enemy->SpawnEnemy(
                kSlime,
                {float(i % AreaWidth - AreaOffset) * ScaleWidth, m_start + float(i / AreaWidth) * ScaleHeight, 0},
                config::EnemyStatus::Normal, Constants::RenderOrder::EnemyShadow);
        driver.Wait(1);
        for (const EnemyEntityLogic* enemy : Shown<EnemyEntityLogic>()) {
            enemy->CharacterData()->MaxHealth.SetValue(INT_MAX);
            enemy->CharacterData()->CurHp.SetValue(INT_MAX);
        }
    }

    // Answers how many were in the air.
    int TopUp() {
        const WeaponPtr bow = RoleData().CurrentEquipmentList.at(0);
        AttackInfo attack(bow->AttrDict);
        attack.AttackSourceType = EAttackSourceType::Player;
        attack.AttackerWeaponType = static_cast<int>(bow->IdType);
        attack.RangeType = EAttackRangeType::Far;
        const int flying = static_cast<int>(Shown<BulletEntityLogic>().size());
        for (int i = flying; i < m_bullets; ++i)
            Entities().PlayerBullet->SpawnBullet(config::Tb().TbEntity->Get(bow->MergeConfig->BulletEntityId).AssetName,
                                                 framework::EntityLogicType::Of<BulletArrowEntityLogic>(),
                                                 [&](PlayerBulletEntityData& data) { Aim(data, bow, attack); });
        return flying;
    }

    drive::Driver driver;

private:
    static constexpr int kSlime = 1001, kBow = 90001;

    // One arrow in five flies through the crowd; the others pass beside it.
    void Aim(PlayerBulletEntityData& data, const WeaponPtr& bow, const AttackInfo& attack) {
        data.Arm(bow, attack);
        data.Position = {m_random.Range(-10.0f, 10.0f), m_start + m_random.Range(0.0f, m_length), 0};
        data.Direction = {0, 1};
    }

    int m_bullets;
    float m_start = 0;
    float m_length = 0;
    base::Random m_random;
};

// A whole frame of one fixed step, with the hits, their texts and effects, and the arrows that replace the spent.
void CrowdedRunStep(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const auto step = [&] { crowd.driver.GetClient().GetEngine().Step(engine::Time::kFixedDelta); };
    for (int warmUp = 0; warmUp < 100; ++warmUp) {
        crowd.TopUp();
        step();
    }
    double flying = 0;
    for (auto _ : state) {
        state.PauseTiming();
        flying += crowd.TopUp();
        state.ResumeTiming();
        step();
    }
    state.counters["enemies"] = static_cast<double>(Shown<EnemyEntityLogic>().size());
    state.counters["bullets"] = {flying, benchmark::Counter::kAvgIterations};
    state.counters["entities"] = static_cast<double>(Shown<CustomEntityLogicBase>().size());
}
BENCHMARK(CrowdedRunStep)->Apply(CrowdSizes)->Iterations(500)->Unit(benchmark::kMillisecond);

// The bot plays chapter 2, stores included. `speed` is game seconds to a second.
void WholeRun(benchmark::State& state) {
    drive::Driver driver;
    drive::EnterHall(driver);
    driver.Tap("m_Btn_start");
    double played = 0;
    for (auto _ : state)
        played += drive::PlayRun(driver).seconds;
    state.counters["speed"] = {played, benchmark::Counter::kIsRate};
}
BENCHMARK(WholeRun)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
