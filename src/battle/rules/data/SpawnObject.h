// What the stage generator lays along the track: one record for each enemy, coin, door, hint and the finish line. The
// spawn queue holds them until the hero is near, and then each goes to the manager that shows its kind.
#pragma once

#include "base/Enum.h"
#include "config/Enums.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace config {
struct ChapterSpawnConfig;
}

namespace battle {

VORLEK_ENUM(SpawnObjectType, Enemy, Boss, Warden, SilverCoin, Store, Card, Transform, Guide, FinishLine);
VORLEK_ENUM(SpawnObjectGuideType, None, ChooseRightDoor, StoreWeapon);
// The event sequences in the tables are written in these numbers.
VORLEK_ENUM(SpawnAreaType, Empty, Enemy, Card, Store, Transform, GuideSlideMove, GuideAvoidSlime, GuideAttackWeak,
            GuideWave, GuideChooseRightDoor, GuideStore, KillEnemyDropReward, CardSimple, AllianceBoss,
            SliverCoinAndEnemy, Boss, Warden);

// Eight meters of track.
struct SpawnArea {
    explicit SpawnArea(int areaIndex, SpawnAreaType type = SpawnAreaType::Empty);

    int AreaIndex;
    int StartLogicalMeters;
    int EndLogicalMeters;
    SpawnAreaType Type;
    const config::ChapterSpawnConfig* Config = nullptr;
};

struct SpawnEnemyDetail {
    int EnemyId = 0;
    int ChallengeId = 0; // whose monster buffs the enemy gets; 0 for none
    config::EnemyStatus Status = config::EnemyStatus::Normal;
};
struct SpawnBattleItemDetail {
    int BattleItemId = 0;
};
struct SpawnCardDetail {
    std::vector<int> Cards; // one door each
};
struct SpawnGuideDetail {
    std::string AssetPath;
};
using SpawnObjectDetail =
    std::variant<std::monostate, SpawnEnemyDetail, SpawnBattleItemDetail, SpawnCardDetail, SpawnGuideDetail>;

struct SpawnObject {
    SpawnObject() = default;
    explicit SpawnObject(const SpawnArea& area, SpawnObjectType type = SpawnObjectType::Enemy);
    SpawnObject(SpawnObjectType type, int meters) : Type(type), Meters(meters) {}

    int AreaIndex = 0; // the doors of one area share it, so that only one of them can be taken
    int AreaStartMeters = 0;
    int RelativeMeters = 0;
    int Offset = 0; // lane, -2 to 2
    SpawnObjectType Type = SpawnObjectType::Enemy;
    SpawnObjectDetail Detail;
    int Meters = 0;
    float PositionX = 0;
    float PositionY = 0;
    SpawnObjectGuideType GuideType = SpawnObjectGuideType::None;

    bool IsDetailConfirmed() const { return Detail.index() != 0; }
    // Null when the detail is missing or of another kind.
    template <class Kind>
    const Kind* DetailAs() const {
        return std::get_if<Kind>(&Detail);
    }

    // Cells count from the left lane of the area's first row.
    void IndexToPosition(int positionIndex);
    void CalculatePositionByArea();
    void CalculatePositionByMeters();
    std::string ToString() const;
};

} // namespace battle
