// How far the player has run in the current chapter, and which chapter boxes are open.
#pragma once

#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class UserChapterServerData : public server::DataBase<std::shared_ptr<server::UserChapter>>,
                              public server::IRedDotCalculate {
public:
    UserChapterServerData() : DataBase(std::make_shared<server::UserChapter>()) {}

    void user_chapter(const base::Json& data);
    void _user_chapter(const base::Json& data) { user_chapter(data); }
    void DataUpdated() override;

    // The first chapter with an unopened box, else the current one.
    int GetChapterUnGetReward() const;
    float GetChapterRewardProgress(int selectChapter) const;
    // Whether the box can be opened now.
    bool IsChapterBoxGet(int chapterBoxId) const;
};

} // namespace playerdata
