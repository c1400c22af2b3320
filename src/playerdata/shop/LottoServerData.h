// The player's draws in each lottery pool.
#pragma once

#include "server/records/ShopRecords.h"
#include "server/routing/DataBase.h"
#include "shell/util/Option.h"

namespace playerdata {

class LottoServerData : public server::DataBase<server::Records<server::Lotto>> {
public:
    void lotto(const base::Json& data);
    void _lotto(const base::Json& data);
    void DataUpdated() override;

    shell::Option<std::shared_ptr<server::Lotto>> GetLotto(int lottoId) const;
};

} // namespace playerdata
