/*
 * Stores the chapter record sent by the server, publishes it to the snapshot, and compares its
 * distance and opened boxes with the box table to answer reward queries. Two of those queries need
 * the snapshot's main record and fall back to 1 or 0 without it.
 */
#include "playerdata/progress/UserChapterServerData.h"

#include "config/content/ProgressTables.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void UserChapterServerData::user_chapter(const Json& data) {
    Receive(data, _data);
}

void UserChapterServerData::DataUpdated() {
    Snapshot().user_chapter = _data;
}

int UserChapterServerData::GetChapterUnGetReward() const {
    if (!Snapshot().main) return 1;
    // Starting from the current chapter caps the result: in chapter 5, an unopened box of chapter
    // 3 gives 3, while one of chapter 7 still gives 5.
    int first = Player().chapter;
    for (const auto* box : Tb().TbChapterBox->DataList())
        if (box->Chapter >= 1 && !Contains(_data->chapter_box, box->Id)) first = std::min(first, box->Chapter);
    return first;
}

float UserChapterServerData::GetChapterRewardProgress(int selectChapter) const {
    if (!Snapshot().main) return 0;
    if (selectChapter != Player().chapter) return selectChapter < Player().chapter ? 1 : 0;
    const auto* boxes = Tb().TbChapterBox->GetChapterBox(selectChapter);
    // The last box marks the full bar, so a distance of 500 against a requirement of 2000 gives
    // 0.25.
    return boxes ? base::InverseLerp(0, static_cast<float>(boxes->back()->Requirement),
                                     static_cast<float>(_data->distance))
                 : 0;
}

bool UserChapterServerData::IsChapterBoxGet(int chapterBoxId) const {
    const auto* box = Tb().TbChapterBox->GetOrDefault(chapterBoxId);
    if (!box || Contains(_data->chapter_box, chapterBoxId)) return false;
    return box->Chapter < Player().chapter || (box->Chapter == Player().chapter && _data->distance >= box->Requirement);
}

} // namespace playerdata
