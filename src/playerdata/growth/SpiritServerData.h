// The elf's name, star and experience.
#pragma once

#include "server/records/GrowthRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class SpiritServerData : public server::DataBase<std::shared_ptr<server::Spirit>>, public server::IRedDotCalculate {
public:
    // Starts from a default record instead of a null pointer.
    SpiritServerData() : DataBase(std::make_shared<server::Spirit>()) {}

    void spirit(const base::Json& data);
    // A change is handled exactly like a full record, so both share one path.
    void _spirit(const base::Json& data) { spirit(data); }
    void DataUpdated() override;
};

} // namespace playerdata
