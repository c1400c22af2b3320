/*
 * Turns a cell number within an area into a place on the track. The area supplies its start in
 * meters, IndexToPosition finds the row and lane, and CalculatePositionByArea must come after it
 * to combine the two. An object made from meters alone needs just CalculatePositionByMeters, which
 * leaves PositionX untouched.
 */
#include "battle/rules/data/SpawnObject.h"

#include "base/Format.h"
#include "shell/constants/BattleConstants.h"

namespace battle {

using namespace shell::BusinessConstants::SpawnGrid;

// The end is computed from the start, so StartLogicalMeters must stay declared before
// EndLogicalMeters. At 8 meters an area, area 3 runs from 24 to 32.
SpawnArea::SpawnArea(int areaIndex, SpawnAreaType type)
    : AreaIndex(areaIndex), StartLogicalMeters(areaIndex * AreaHeight),
      EndLogicalMeters(StartLogicalMeters + AreaHeight), Type(type) {}

SpawnObject::SpawnObject(const SpawnArea& area, SpawnObjectType type)
    : AreaIndex(area.AreaIndex), AreaStartMeters(area.StartLogicalMeters), Type(type) {}

void SpawnObject::IndexToPosition(int positionIndex) {
    // With five lanes and an offset of 2, index 7 gives row 1 and lane 0.
    RelativeMeters = positionIndex / AreaWidth;
    Offset = positionIndex % AreaWidth - AreaOffset;
}

void SpawnObject::CalculatePositionByArea() {
    Meters = AreaStartMeters + RelativeMeters;
    PositionX = static_cast<float>(Offset) * ScaleWidth;
    CalculatePositionByMeters();
}

void SpawnObject::CalculatePositionByMeters() {
    PositionY = static_cast<float>(Meters) * ScaleHeight;
}

std::string SpawnObject::ToString() const {
    return base::Format("Meters:{0},RelativeMeters:{1},Type{2},PositionX:{3},PositionY:{4}", Meters, RelativeMeters,
                        Type, PositionX, PositionY);
}

} // namespace battle
