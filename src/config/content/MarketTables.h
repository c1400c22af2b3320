// The store's goods for coins and diamonds, its draw pools, and its limited packs.
#pragma once

#include "config/Enums.h"
#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

namespace config {

// Class is the period of LimitPurchase: 0 none, 1 weekly, 2 daily, 3 monthly.
struct MarketConfig : ConfigRowBase {
    VORLEK_COLUMNS(MarketConfig, (int, Id), (int, Tab), (std::string, Name), (std::string, ProductIcon),
                   (int, AdvertisementTimes), (int, AdvertisementId), (int, ItemPurchase), (int, ItemAmount),
                   (int, ItemResource), (int, Amount), (float, Discount), (int, Class), (int, LimitPurchase));

    std::pair<int, int> Item;
    std::pair<int, int> Cost;

    void PostInit() override;
};

class TbMarket : public Table<MarketConfig> {
public:
    explicit TbMarket(ConfigByteBuffer& buffer);

    const RowList<MarketConfig>& GetMarketConfigs(int tab) const;

    RowGroups<int, MarketConfig> MarketConfigs; // by Tab
};

// Items and Weights are JSON arrays of the same length.
struct LottoConfig : ConfigRowBase {
    VORLEK_COLUMNS(LottoConfig, (int, Id), (std::string, Name), (LottoType, Type), (std::string, TaskType),
                   (std::string, Des1), (std::string, Des2), (std::string, Des3), (std::string, TitleIcon),
                   (std::string, Icon), (std::string, Bg), (std::string, Desbg), (float, Quality1), (float, Quality2),
                   (float, Quality3), (float, Quality4), (float, Quality5), (float, Quality6), (float, Quality7),
                   (int, ItemId), (int, ItemAmount), (int, AllowJade), (int, JadeCost), (int, Minimum),
                   (int, MinimumQuality), (int, MinimumItem), (int, AdvertisementTimes), (int, AdvertisementId),
                   (std::string, Items), (std::string, Weights));

    // The weight of each quality that has one.
    const std::map<int, float>& GetLottoQualitys() const { return m_lottoQualitys; }
    void PostInit() override;

private:
    std::map<int, float> m_lottoQualitys;
};

class TbLotto : public Table<LottoConfig> {
public:
    using CostAction = std::function<void(const LottoConfig&)>;

    explicit TbLotto(ConfigByteBuffer& buffer);

    const RowList<LottoConfig>& GetLottoConfigs(LottoType type) const;
    // Calls, before it returns, the action that fits the pool's AllowJade.
    void CheckLottoCost(const LottoConfig& lottoConfig, const CostAction& onlyItemIdAction,
                        const CostAction& itemIdAndJadeAction) const;

private:
    RowGroups<LottoType, LottoConfig> m_lottoConfigs;
};

struct OnSaleConfig : ConfigRowBase {
    VORLEK_COLUMNS(OnSaleConfig, (int, Id), (int, TimeType), (int, Tab), (int, PurchaseTimesLimit),
                   (int, AdvertisementTimes), (int, AdvertisementId), (std::string, Describe), (std::string, Resource),
                   (int, Price), (int, OnSale), (float, Rate), (std::string, Banner), (std::string, FontMaterial),
                   (int, ItemId1), (int, Amount1), (int, ItemId2), (int, Amount2), (int, ItemId3), (int, Amount3),
                   (int, ItemId4), (int, Amount4));

    RewardList ItemList;

    void PostInit() override;
};

class TbOnSale : public Table<OnSaleConfig> {
public:
    explicit TbOnSale(ConfigByteBuffer& buffer);

    RowList<OnSaleConfig> GetConfigsByTimeTab(int tab) const;
    // Amount1 of the first pack whose first item this is, or 1.
    int GetSaleAmount(int itemId) const;

    RowList<OnSaleConfig> ChapterConfigs;
};

} // namespace config
