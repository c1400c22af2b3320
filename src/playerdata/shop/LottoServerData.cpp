/*
 * Keeps the lottery records: a full message goes through Receive, a partial one replaces or adds
 * one record by its lotto_id, and a null message changes nothing in either case.
 */
#include "playerdata/shop/LottoServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void LottoServerData::lotto(const Json& data) {
    if (!data.is_null()) Receive(data, _data);
}

void LottoServerData::_lotto(const Json& data) {
    if (!data.is_null()) UpsertBy(_data, &Lotto::lotto_id, FromJson<std::shared_ptr<Lotto>>(data));
}

void LottoServerData::DataUpdated() {
    Snapshot().lotto = _data;
}

shell::Option<std::shared_ptr<Lotto>> LottoServerData::GetLotto(int lottoId) const {
    return shell::SomeIfFound(FindBy(_data, &Lotto::lotto_id, lottoId));
}

} // namespace playerdata
