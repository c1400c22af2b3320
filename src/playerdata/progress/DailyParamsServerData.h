// How often the player has done each limited thing today, by parameter type.
#pragma once

#include "base/OrderedMap.h"
#include "playerdata/progress/ProgressTypes.h"
#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

// The key is the text of params_type, so a lookup by ETaskType first turns the enum into its
// description. That text must match what the server sends, or the count reads as 0.
class DailyParamsServerData
    : public server::DataBase<base::OrderedMap<std::string, std::shared_ptr<server::DailyParams>>>,
      public server::IRedDotCalculate {
public:
    void daily_params(const base::Json& data);
    // Replaces counters of the same type and leaves the others in place.
    void _daily_params(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    int GetDataPoints(ETaskType type) const;
    int GetDataPoints(const std::string& paramsType) const;
    void OnCalDailyParamsRedDots() { CalWorshipRedDot(); }
    void CalWorshipRedDot();
};

} // namespace playerdata
