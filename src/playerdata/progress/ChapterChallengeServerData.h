// The chapter challenges: the state of every stage, and the one that the player picked.
#pragma once

#include "base/OrderedMap.h"
#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

namespace config {
struct ChapterChallengeConfig;
} // namespace config

namespace playerdata {

enum class EChapterChallengeStatus {
    None = 0,
    NotMeetChapterRequirement = 1,
    NotMeetPreChapterRequirement = 2,
    UnFinished = 3,
    FinishedUnGotAward = 4,
    AlreadyGotAward = 5
};

class ChapterChallengeServerData : public server::DataBase<std::shared_ptr<server::ChapterChallenge>>,
                                   public server::IRedDotCalculate {
public:
    const config::ChapterChallengeConfig* CurChapterChallenge = nullptr;
    const config::ChapterChallengeConfig* MinChapterChallenge = nullptr;        // the lowest stage ever seen open
    const config::ChapterChallengeConfig* CanGetAwardChallengeConfig = nullptr; // the first whose reward waits
    bool NeedJumpToChapterChallenge = false; // after a challenge run, the hall reopens the challenge screen

    void chapter_challenge(const base::Json& data);
    void _chapter_challenge(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    void SetSelectChapterChallenge(const config::ChapterChallengeConfig* row) { CurChapterChallenge = row; }
    EChapterChallengeStatus GetChapterChallengeStatus(int chapterChallengeId);
    // Computes the status without storing it.
    EChapterChallengeStatus SetChapterChallengeStatus(int chapterChallengeId);
    static bool IsMeetChapterRequirement(int id);
    bool IsMeetPreChapterRequirement(int id) const;
    bool IsChallengeFinished(int id) const { return _data && server::Contains(_data->stage_cleared, id); }
    bool CanGetAward(int id) const { return IsChallengeFinished(id) && !server::Contains(_data->stage_award, id); }
    void OnCalSignRedDot();

private:
    void InitStatusData();
    void IncrRefreshStatusData();
    void Recompute(int id);
    void Addlistener();
    void OnChapterChallenge();

    base::OrderedMap<int, EChapterChallengeStatus> _chapterChallengeStatusDic;
};

} // namespace playerdata
