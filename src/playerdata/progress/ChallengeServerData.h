// The challenge record, as received.
#pragma once

#include "server/records/ProgressRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class ChallengeServerData : public server::DataBase<std::shared_ptr<server::Challenge>> {
public:
    void challenge(const base::Json& data);
    void _challenge(const base::Json& data);
};

} // namespace playerdata
