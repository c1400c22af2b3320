// What the store's cells show: a table row, joined with the player's record of it. ui::Creator::Create makes one from
// an id, and the cell that shows it owns it. An id without a row is logged and leaves both halves empty.
#pragma once

#include "ui/item/ItemMonoData.h"

namespace config {
struct LottoConfig;
struct MarketConfig;
struct OnSaleConfig;
struct StoreConfig;
} // namespace config
namespace server {
struct Market;
struct Recharge;
struct RmbGift;
} // namespace server

namespace screens {

enum class EStoreChunkType { None, ChapterChunk, MarketChunk, LottoChunk };

// A view of a whole section of the store.
class IStoreChunk {
public:
    virtual ~IStoreChunk() = default;
    virtual EStoreChunkType StoreChunkType() const = 0;
};

class AbsIStoreMono : public engine::Component, public IStoreChunk {
public:
    // Fills the section from the tables and the player's state.
    virtual void Init() = 0;
};

struct StoreMonoData : ui::ICreate<StoreMonoData, int>, ui::IServerAndConfig<server::Recharge, config::StoreConfig> {
    int ItemId = 0;

    StoreMonoData& Create(int storeId) override;
};

struct MarketMonoData : ui::ICreate<MarketMonoData, int>, ui::IServerAndConfig<server::Market, config::MarketConfig> {
    int ItemId = 0;

    MarketMonoData& Create(int goodsId) override;
    // Neither a price nor an ad.
    bool IsFree() const;
    bool IsSoldOut() const;
    // In the period of its limit.
    int GetPurchaseCount() const;
};

struct OnSaleMonoData : ui::ICreate<OnSaleMonoData, int>, ui::IServerAndConfig<server::RmbGift, config::OnSaleConfig> {
    int OnSaleId = 0;

    OnSaleMonoData& Create(int onSaleId) override;
};

struct LottoMonoData : ui::ICreate<LottoMonoData, int>, ui::IServerAndConfig<server::Item, config::LottoConfig> {
    // Throws if there is no such pool.
    LottoMonoData& Create(int lottoId) override;
};

} // namespace screens
