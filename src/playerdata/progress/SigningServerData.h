// The daily sign-in and the boxes that it fills.
#pragma once

#include "playerdata/progress/ProgressTypes.h"
#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

namespace config {
struct SigningConfig;
} // namespace config

namespace playerdata {

class SigningServerData : public server::DataBase<std::shared_ptr<server::Signing>>, public server::IRedDotCalculate {
public:
    void sign(const base::Json& data);
    void _signing(const base::Json& data) { sign(data); }
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    // The page of four boxes that the player is working on, and how full its bar is.
    std::vector<const config::SigningConfig*> GetFourthAccSigningConfigs() const;
    float GetAccumulateProgress() const;
    bool IsAccumulateDone(int requirement) const {
        return _data && server::Contains(_data->accumulate_done, requirement);
    }
    bool CanAccSign(int accId) const;
    // Despite the name, true while today's sign-in is still open.
    bool IsTodaySigned() const;
    void OnCalSignRedDot();
};

} // namespace playerdata
