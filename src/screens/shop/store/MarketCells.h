// The store's goods, three to a row. A cell shows either a good of the market, which costs an item, an ad or nothing,
// or a pile of diamonds for real money.
#pragma once

#include "screens/shop/store/StoreRecords.h"
#include "ui/ControlKinds.h"

namespace screens {

class MarketItem : public engine::Component {
    VORLEK_COMPONENT(MarketItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, m_TitleTmp), (engine::Label, m_CostTmp), (engine::Label, m_LimitCountTmp),
                    (engine::Label, m_QualityLimitCountTmp), (engine::Label, m_DiscountTmp), (engine::Image, m_BgImg),
                    (engine::Image, m_IconImg), (engine::Image, m_CostImg), (engine::Label, m_CountTmp),
                    (ui::UIButtonSuper, m_BuyBtn), (engine::Node, m_RedDotObj), (engine::Node, m_AdGo),
                    (engine::Node, m_NoAdGo), (engine::Node, m_FreeGo), (engine::Node, m_NoFreeGo),
                    (engine::Node, m_SoldOutGo), (engine::Node, m_SellOutGo), (engine::Node, m_DiscountGo));
    VORLEK_CLICKS(OnClickBuy);

    void Show(std::shared_ptr<MarketMonoData> goods);

private:
    void ShowGoods(const config::MarketConfig& row);
    void ShowTab(const config::MarketConfig& row);
    void ShowState();

    std::shared_ptr<MarketMonoData> marketMonoData;
    bool _isAd = false;
};

class RechargeItem : public engine::Component {
    VORLEK_COMPONENT(RechargeItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, m_TitleTmp), (engine::Label, m_CostTmp), (engine::Label, m_CountTmp),
                    (engine::Label, m_ExtraSendTmp), (engine::Node, m_FirstGo), (engine::Image, m_IconImg),
                    (ui::UIButtonSuper, m_BuyBtn));
    VORLEK_CLICKS(OnClickBuy);

    void Show(std::shared_ptr<StoreMonoData> product);

private:
    const config::StoreConfig* Product() const { return storeMonoData ? storeMonoData->Config.Value() : nullptr; }

    std::shared_ptr<StoreMonoData> storeMonoData;
};

class MarketStoreItemMono : public ui::CommonItem {
    VORLEK_COMPONENT(MarketStoreItemMono, ui::CommonItem);

public:
    VORLEK_CONTROLS((MarketItem, m_MarketItem), (RechargeItem, m_RechargeItem));

    // Each lets go of what the cell held before.
    void Init(std::shared_ptr<MarketMonoData> goods) { Hold(std::move(goods), nullptr); }
    void Init(std::shared_ptr<StoreMonoData> product) { Hold(nullptr, std::move(product)); }
    // As a row of a MarketStoreMono, with a record of either kind.
    void BindData(int currentIndex, ui::CommonItemDataPtr data) override;

private:
    void Hold(std::shared_ptr<MarketMonoData> goods, std::shared_ptr<StoreMonoData> product);

    std::shared_ptr<MarketMonoData> _marketData;
    std::shared_ptr<StoreMonoData> _storeData;
};

class MarketStoreList : public engine::Component {
    VORLEK_COMPONENT(MarketStoreList, engine::Component);

public:
    std::vector<base::Ref<MarketStoreItemMono>> marketStoreItemMonos;
    VORLEK_PROPERTIES(marketStoreItemMonos);

    void Init(const std::vector<const config::MarketConfig*>& goods);
    void Init(const std::vector<const config::StoreConfig*>& products);

private:
    template <class Record, class Row>
    void Fill(const std::vector<const Row*>& rows);
};

// A whole tab under its title, for a list whose records are tabs.
class MarketStoreMono : public ui::DataItem<shell::EMarketTabCfg>, public IStoreChunk {
    VORLEK_COMPONENT(MarketStoreMono, ui::CommonItem);

public:
    VORLEK_CONTROLS((ui::CommonItemList, m_CommonItemList), (engine::Label, m_TitleTmp));

    EStoreChunkType StoreChunkType() const override { return EStoreChunkType::MarketChunk; }
    void ShowByData() override;
};

} // namespace screens
