// One entry of a board, and how it reads on each of the four. The page's cache and the rows that show it share it.
#pragma once

#include "base/Json.h"
#include "playerdata/progress/ProgressTypes.h"
#include "server/records/RankRecords.h"

namespace screens {

using playerdata::ERankType;

struct UserRankItemData {
    // From a row of the server's reply, whose position counts from 0.
    UserRankItemData(int position, const base::Json& record, ERankType rankType);
    // The player, who is not on that board.
    explicit UserRankItemData(ERankType rankType);

    // Only the one of its board is set.
    std::shared_ptr<server::RankChapterData> RankChapterData;
    std::shared_ptr<server::RankWeaponData> RankWeaponData;
    std::shared_ptr<server::RankGradeData> RankGradeData;
    std::shared_ptr<server::RankAllianceData> RankAllianceData;
    // From 1; 0 when not on the board.
    int Index = 0;
    ERankType RankType;
    bool IsSelf = false;
    // For a club, these are its captain's.
    int UserId = 0;
    server::AttributeAvatar Avatar;
    int Likes = 0;
    std::string Name;

    // What the board ranks by, as text. Nothing for a weapon that the table lacks.
    std::optional<std::string> Value(bool onPodium) const;

private:
    template <class Row>
    void TakePlayer(const Row& row);
    void ShowByNull();
};

using UserRankItemDataPtr = std::shared_ptr<UserRankItemData>;

} // namespace screens
