/*
 * Makes the enemies and coins of an area and gives them random cells in it. Drawing and placing
 * are separate steps: the RandomAssign functions hand a finished list to Scatter, each with its
 * own range of cells. InternalGetEndEnemyObject does both in one call.
 */
#include "battle/rules/generation/ObjectUtil.h"

#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/Settings.h"
#include "battle/rules/generation/Draws.h"
#include "config/content/ChapterTables.h"
#include "shell/constants/BattleConstants.h"
#include "shell/util/Collections.h"
#include "startup/runtime/Logger.h"

#include <numeric>

namespace battle::ObjectUtil {
namespace {

using namespace shell::BusinessConstants::SpawnGrid;

// Reads area.Config unchecked, so the area must carry a spawn range. Outside a Challenge battle
// the enemies get challenge id 0, whatever ChapterChallengeId holds.
Objects DrawnEnemies(const SpawnArea& area, int count) {
    const BattleRoleData& run = RoleData();
    const int challenge = run.BattleType == EBattleType::Challenge ? run.ChapterChallengeId : 0;
    Objects enemies;
    for (int i = 0; i < count; ++i)
        enemies.emplace_back(area).Detail = SpawnEnemyDetail{DrawWeighted(area.Config->WeightTuple), challenge};
    return enemies;
}

// Shuffles the cell numbers instead of drawing one per object, so no two objects share a cell.
// With firstCell 10 and cellCount 5, three objects take the first three of the shuffled 10 to 14.
Objects Scatter(Objects objects, int firstCell, int cellCount, const std::string& step) {
    if (std::ssize(objects) > cellCount) {
        startup::Logger::Error(step + ": List过长，无法随机分配位置");
        return objects;
    }
    std::vector<int> cells(cellCount);
    std::iota(cells.begin(), cells.end(), firstCell);
    shell::ExtensionList::Shuffle(cells);
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i].IndexToPosition(cells[i]);
    return objects;
}

} // namespace

SpawnObject EndEnemy(const SpawnArea& area, int enemyId, int offset) {
    SpawnObject enemy(area);
    enemy.Detail = SpawnEnemyDetail{enemyId};
    enemy.RelativeMeters = AreaHeight - 1;
    enemy.Offset = offset;
    return enemy;
}

Objects Coins(const SpawnArea& area, int count) {
    SpawnObject coin(area, SpawnObjectType::SilverCoin);
    coin.Detail = SpawnBattleItemDetail{BattleRoleData::BattleItemIdSilverCoin};
    return Objects(count, coin);
}

Objects InternalGetEndEnemyObject(const SpawnArea& area, int count) {
    return RandomAssignEndPosition(DrawnEnemies(area, count));
}

Objects GetEndEnemyObject(const SpawnArea& area) {
    // Range leaves out its upper bound, hence the + 1.
    return InternalGetEndEnemyObject(area, base::Rng().Range(3, AreaWidth + 1));
}

Objects GetEnemyAndCoinList(const SpawnArea& area, int enemies, int cells) {
    Objects objects = DrawnEnemies(area, enemies);
    const float chance = FloatSetting(BasicName::BATTLE_SILVER_COIN_SPAWN_CHANCE);
    int coins = 0;
    // One roll for each cell beyond the enemies: 3 enemies and 10 cells give seven rolls, so zero
    // to seven coins.
    for (int cell = enemies; cell < cells; ++cell)
        coins += base::Rng().Value() < chance;
    std::ranges::move(Coins(area, coins), std::back_inserter(objects));
    return objects;
}

Objects RandomAssignEndPosition(Objects objects) {
    return Scatter(std::move(objects), AreaCenterCount, AreaWidth, "RandomAssignEndPosition");
}

Objects RandomAssignCenterPosition(Objects objects) {
    return Scatter(std::move(objects), 0, AreaCenterCount, "RandomAssignCenterPosition");
}

// Cells are numbered row by row, so this start skips the first EventHeight rows.
Objects RandomAssignEventCenterPosition(Objects objects) {
    return Scatter(std::move(objects), EventHeight * AreaWidth, EventAreaCenterCount,
                   "RandomAssignEventCenterPosition");
}

} // namespace battle::ObjectUtil
