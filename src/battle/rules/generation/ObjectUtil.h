// The pieces that an area is filled with, and their random places in it. Each needs the area's spawn range.
#pragma once

#include "battle/rules/data/SpawnObject.h"

namespace battle::ObjectUtil {

using Objects = std::vector<SpawnObject>;

// A fixed enemy on the area's last row.
SpawnObject EndEnemy(const SpawnArea& area, int enemyId, int offset);
Objects Coins(const SpawnArea& area, int count);

// Drawn enemies on the last row, each in a lane of its own: so many, or three to five.
Objects InternalGetEndEnemyObject(const SpawnArea& area, int count = 5);
Objects GetEndEnemyObject(const SpawnArea& area);
// So many drawn enemies, and a chance of a coin for each of the cells left. They have no places yet.
Objects GetEnemyAndCoinList(const SpawnArea& area, int enemies, int cells);

// Each gets a cell of its own: on the last row, on any other, or clear of a gate. Too many stay unplaced.
Objects RandomAssignEndPosition(Objects objects);
Objects RandomAssignCenterPosition(Objects objects);
Objects RandomAssignEventCenterPosition(Objects objects);

} // namespace battle::ObjectUtil
