// How often the player has watched each rewarded advertisement.
#pragma once

#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class AdvertisementServerData : public server::DataBase<server::Records<server::Advertisement>>,
                                public server::IRedDotCalculate {
public:
    void advertisement(const base::Json& data);
    void _advertisement(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    // Gives 0 for an advertisement with no record, so one never watched needs no special case.
    int GetAdTimes(int id) const;
    // limitTime is a number of views, not a duration, and the result never drops below 0.
    int GetRemainedTime(int id, int limitTime) const;
    void OnCalRedDot();
};

} // namespace playerdata
