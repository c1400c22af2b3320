/*
 * Records which battle is asked for. Each setter writes the type, the play mode and at most one
 * id, and leaves the other ids alone, so without a Clear first an id of the previous request would
 * remain.
 */
#include "battle/rules/data/BattleInterfaceData.h"

#include "server/routing/DataContainer.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {

void BattleInterfaceData::SetMainline(int chapterId) {
    BattleType = EBattleType::Mainline;
    PlayMode = EPlayMode::Run;
    ChapterId = chapterId;
}

void BattleInterfaceData::SetMainlineChallenge(int chapterChallengeId) {
    BattleType = EBattleType::Challenge;
    PlayMode = EPlayMode::Run;
    ChapterChallengeId = chapterChallengeId;
}

void BattleInterfaceData::SetAllianceBoss() {
    BattleType = EBattleType::AllianceBoss;
    PlayMode = EPlayMode::Run;
}

void BattleInterfaceData::SetTowerDefence(int towerDefenceId) {
    BattleType = EBattleType::TowerDefence;
    PlayMode = EPlayMode::TowerDefence;
    TDChapterId = towerDefenceId;
}

// A reference to the one shared request, so what a setter writes is seen by every later caller.
BattleInterfaceData& BattleRequest() {
    return shell::CustomGameEntry::Get<server::DataContainer>()->BattleInterface();
}

} // namespace battle
