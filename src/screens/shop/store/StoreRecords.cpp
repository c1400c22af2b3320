/*
 * Joins a table row with the player's record for it. Each Create looks up the row by id and,
 * except for chests, reads the player's half once the row is found. IsSoldOut and GetPurchaseCount
 * don't use that half: they ask again by id at each call.
 */
#include "screens/shop/store/StoreRecords.h"

#include "base/Format.h"
#include "config/content/MarketTables.h"
#include "config/content/StoreTables.h"
#include "config/loading/GameTables.h"
#include "playerdata/shop/MarketServerData.h"
#include "playerdata/shop/RechargeServerData.h"
#include "playerdata/shop/RmbGiftServerData.h"
#include "shell/data/DataUtil.h"
#include "startup/runtime/Logger.h"

namespace screens {
namespace {

using config::Tb;
using server::Block;
using shell::SomeIfFound;
using startup::Logger;

constexpr auto kNoSuchGoods = "商品: {0} 不存在";

} // namespace

StoreMonoData& StoreMonoData::Create(int storeId) {
    ItemId = storeId;
    Config = SomeIfFound(Tb().TbStore->GetOrDefault(storeId));
    if (Config.IsNone())
        Logger::Error<StoreMonoData>(base::Format(kNoSuchGoods, storeId));
    else
        Server = SomeIfFound(Block<playerdata::RechargeServerData>().ReadData());
    return *this;
}

MarketMonoData& MarketMonoData::Create(int goodsId) {
    ItemId = goodsId;
    Config = SomeIfFound(Tb().TbMarket->GetOrDefault(goodsId));
    if (Config.IsNone())
        Logger::Error<MarketMonoData>(base::Format(kNoSuchGoods, goodsId));
    else
        Server = SomeIfFound(Block<playerdata::MarketServerData>().ReadData());
    return *this;
}

bool MarketMonoData::IsFree() const {
    const config::MarketConfig* row = Config.Value();
    // An ItemResource of 0 makes the goods free even with an Amount of 100, and so does an Amount
    // of 0. An ad or a missing row rules it out.
    return row && (row->ItemResource <= 0 || row->Amount <= 0) && row->AdvertisementId <= 0;
}

bool MarketMonoData::IsSoldOut() const {
    return Config.IsSome() && shell::DataUtil::IsMarketSoldOut(ItemId);
}

int MarketMonoData::GetPurchaseCount() const {
    if (Config.IsNone()) return 0;
    // The description of the limit type is the key by which the purchase count is looked up.
    const std::string period = base::EnumDescription(shell::EMarketLimitType(Config.Value()->Class));
    return Block<playerdata::MarketServerData>().GetPurchaseLimit(period, ItemId);
}

OnSaleMonoData& OnSaleMonoData::Create(int onSaleId) {
    OnSaleId = onSaleId;
    Config = SomeIfFound(Tb().TbOnSale->GetOrDefault(onSaleId));
    if (Config.IsNone()) {
        Logger::Error<OnSaleMonoData>(base::Format("OnSaleId: {0} 不存在", onSaleId));
        return *this;
    }
    // An empty Server half means not bought yet here and is no error.
    Server = SomeIfFound(Block<playerdata::RmbGiftServerData>().Purchased(onSaleId));
    Logger::Debug(base::Format(Server.IsSome() ? "{0} Already Purchased" : "{0} Not Purchased", onSaleId));
    return *this;
}

LottoMonoData& LottoMonoData::Create(int lottoId) {
    // Get hands back a reference, so there is no missing row to handle after this line. Server is
    // left unset.
    Config = SomeIfFound(&Tb().TbLotto->Get(lottoId));
    return *this;
}

} // namespace screens
