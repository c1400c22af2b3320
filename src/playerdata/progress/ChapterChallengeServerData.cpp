/*
 * Keeps a status for each stage in the table, next to the record of cleared stages and claimed
 * rewards. The first full reply computes the statuses; later changes recompute the cleared stages,
 * and main chapter progress recomputes them all. A stage waiting only for its predecessor is
 * opened when GetChapterChallengeStatus reads it. The red dot goes by the stored statuses and
 * remembers the first stage whose reward waits.
 */
#include "playerdata/progress/ChapterChallengeServerData.h"

#include "config/content/ProgressTables.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;
using enum EChapterChallengeStatus;

void ChapterChallengeServerData::chapter_challenge(const Json& data) {
    _data = std::make_shared<ChapterChallenge>(FromJson<ChapterChallenge>(data));
    InitStatusData();
    Addlistener();
}

void ChapterChallengeServerData::_chapter_challenge(const Json& data) {
    if (data.is_null()) return;
    _data = FromJson<std::shared_ptr<ChapterChallenge>>(data);
    IncrRefreshStatusData();
}

void ChapterChallengeServerData::DataUpdated() {
    Snapshot().chapter_challenge = _data;
}

FirstCalculators ChapterChallengeServerData::AddFirstCalRedDot() {
    const base::Action<> calculate{this, &ChapterChallengeServerData::OnCalSignRedDot};
    return {{EFirstType::ChapterChallenge, calculate}, {EFirstType::ChallengeAward, calculate}};
}

void ChapterChallengeServerData::InitStatusData() {
    // Only stages without a status are computed, so a repeated full reply leaves the known ones as
    // they are.
    for (const auto* stage : Tb().TbChapterChallenge->DataList())
        if (!_chapterChallengeStatusDic.contains(stage->Id))
            _chapterChallengeStatusDic[stage->Id] = SetChapterChallengeStatus(stage->Id);
}

void ChapterChallengeServerData::IncrRefreshStatusData() {
    for (const int id : _data->stage_cleared)
        Recompute(id);
}

void ChapterChallengeServerData::Recompute(int id) {
    auto* status = base::Find(_chapterChallengeStatusDic, id);
    // A claimed reward is final and is not computed again. Ids that are not in the map are
    // ignored.
    if (status && *status != AlreadyGotAward) *status = SetChapterChallengeStatus(id);
}

void ChapterChallengeServerData::Addlistener() {
    // Removing the listener first keeps it registered once, however many full replies arrive.
    DataUtil::UnRegisterIncreEvent(ESecondType::MainSubChapter,
                                   {this, &ChapterChallengeServerData::OnChapterChallenge});
    DataUtil::RegisterIncreEvent(ESecondType::MainSubChapter, {this, &ChapterChallengeServerData::OnChapterChallenge});
}

void ChapterChallengeServerData::OnChapterChallenge() {
    // Recompute changes values in place and adds no keys, so the loop over the map stays valid.
    for (const auto& [id, status] : _chapterChallengeStatusDic)
        Recompute(id);
}

EChapterChallengeStatus ChapterChallengeServerData::GetChapterChallengeStatus(int chapterChallengeId) {
    auto* status = base::Find(_chapterChallengeStatusDic, chapterChallengeId);
    if (!status) return None;
    // Clearing a stage updates only that stage; the next one opens when it is looked at.
    if (*status == NotMeetPreChapterRequirement && IsMeetPreChapterRequirement(chapterChallengeId))
        *status = UnFinished;
    return *status;
}

EChapterChallengeStatus ChapterChallengeServerData::SetChapterChallengeStatus(int chapterChallengeId) {
    // The order matters: NotMeetPreChapterRequirement is given only once the chapter is reached,
    // so GetChapterChallengeStatus can open such a stage by testing its predecessor alone.
    if (!IsMeetChapterRequirement(chapterChallengeId)) return NotMeetChapterRequirement;
    if (!IsMeetPreChapterRequirement(chapterChallengeId)) return NotMeetPreChapterRequirement;
    if (IsChallengeFinished(chapterChallengeId))
        return CanGetAward(chapterChallengeId) ? FinishedUnGotAward : AlreadyGotAward;
    // The lowest open stage only moves down: after stage 3, stage 2 replaces it, and stage 5 then
    // changes nothing.
    if (!MinChapterChallenge || MinChapterChallenge->Id > chapterChallengeId)
        MinChapterChallenge = &Tb().TbChapterChallenge->Get(chapterChallengeId);
    return UnFinished;
}

bool ChapterChallengeServerData::IsMeetChapterRequirement(int id) {
    const auto* stage = Tb().TbChapterChallenge->GetOrDefault(id);
    return stage && Player().chapter >= stage->ChapterRequirement;
}

bool ChapterChallengeServerData::IsMeetPreChapterRequirement(int id) const {
    const auto* stage = Tb().TbChapterChallenge->GetOrDefault(id);
    // A PreId of 0 means that the stage has no predecessor. An id missing from the table never
    // qualifies.
    return stage && (stage->PreId == 0 || IsChallengeFinished(stage->PreId));
}

void ChapterChallengeServerData::OnCalSignRedDot() {
    // Cleared first, so that a stage whose reward has been claimed since the last calculation is
    // not kept.
    CanGetAwardChallengeConfig = nullptr;
    for (const auto& [id, status] : _chapterChallengeStatusDic)
        if (status == FinishedUnGotAward && !CanGetAwardChallengeConfig)
            CanGetAwardChallengeConfig = &Tb().TbChapterChallenge->Get(id);
    SetRedDot(ERedDotSingleType::ChapterChallenge, CanGetAwardChallengeConfig != nullptr);
}

} // namespace playerdata
