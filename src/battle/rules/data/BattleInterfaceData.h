// The request for a battle: whoever starts one clears it, calls one setter and has the procedure change. It belongs to
// the data container and stays as it is until the next request.
#pragma once

#include "base/Enum.h"

namespace battle {

VORLEK_ENUM(EBattleType, Unknown, Mainline, Challenge, AllianceBoss, TowerDefence);
VORLEK_ENUM(EPlayMode, Unknown, Run, TowerDefence);

// The chapter of a new player's first run.
inline constexpr int kTutorialChapter = 1;

class BattleInterfaceData {
public:
    EBattleType BattleType = EBattleType::Unknown;
    EPlayMode PlayMode = EPlayMode::Unknown;
    int ChapterId = 0;
    int ChapterChallengeId = 0;
    int TDChapterId = 0;

    void Clear() { *this = {}; }
    void SetMainline(int chapterId);
    void SetMainlineChallenge(int chapterChallengeId);
    void SetAllianceBoss();
    void SetTowerDefence(int towerDefenceId);
};

// The data container's.
BattleInterfaceData& BattleRequest();

} // namespace battle
