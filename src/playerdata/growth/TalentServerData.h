// The talents that the player has learnt.
#pragma once

#include "server/records/GrowthRecords.h"
#include "server/routing/DataBase.h"

#include <map>

namespace config {
struct TalentConfig;
} // namespace config

namespace playerdata {

class TalentServerData : public server::DataBase<server::Records<server::Talent>>, public server::IRedDotCalculate {
public:
    void talent(const base::Json& data);
    void _talent(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    bool TalentActivated(int talentId) const { return _talentIdDic.contains(talentId); }
    // The next talent of that line. Everyone starts with the table's first row, whichever line is asked for.
    const config::TalentConfig* GetNextTalentConfig(int talentType) const;
    static bool IsTalentReachLevel(int talentId);
    static bool GetIsCanActive(const config::TalentConfig* row);
    void OnCaculateRedDot();

private:
    // Logs when the full list has not arrived.
    bool CheckReceived() const;

    bool m_received = false;
    std::map<int, std::shared_ptr<server::Talent>> _talentIdDic;
};

} // namespace playerdata
