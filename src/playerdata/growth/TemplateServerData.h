// The player's saved gem loadouts.
#pragma once

#include "server/records/ItemRecords.h"
#include "server/routing/DataBase.h"

namespace playerdata {

class TemplateServerData : public server::DataBase<server::Records<server::Template>> {
public:
    // The trailing underscore is needed because template is a C++ keyword.
    void template_(const base::Json& data);
    void _template(const base::Json& data);
    void DataUpdated() override;

    int GetCurrentTemplate() const;
    // Looks through the cells of every loadout, not just the active one.
    bool GetIsInTamplate(int gemId) const;
};

} // namespace playerdata
