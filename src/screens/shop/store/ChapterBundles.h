// The store's first section: packs for real money that open up chapter by chapter, shown one at a time.
#pragma once

#include "screens/shop/store/StoreRecords.h"
#include "ui/ControlKinds.h"

namespace screens {

class ChapterStoreItemMono : public engine::Component {
    VORLEK_COMPONENT(ChapterStoreItemMono, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, m_TitleTmp), (engine::Label, m_PriceTmp), (engine::Label, m_DescTmp),
                    (engine::Image, m_BgImg), (ui::CommonItemList, m_AwardList), (ui::UIButtonSuper, m_BuyBtn),
                    (engine::Node, limitTipGo), (engine::Label, limitTipText));
    VORLEK_CLICKS(OnClickBuy);

    void Init(std::shared_ptr<OnSaleMonoData> bundle);

private:
    void ShowView();
    void SpawnAward(const config::OnSaleConfig& row);

    std::shared_ptr<OnSaleMonoData> _itemData;
};

// Its pages are the bundles not yet bought, up to and including the first that is still locked.
class ChapterStoreMono : public AbsIStoreMono {
    VORLEK_COMPONENT(ChapterStoreMono, engine::Component);

public:
    VORLEK_CONTROLS((ChapterStoreItemMono, m_ChapterStoreItemMono), (ui::UIButtonSuper, m_LeftBtn),
                    (ui::UIButtonSuper, m_RightBtn));
    VORLEK_CLICKS(OnClickLeft, OnClickRight);

    EStoreChunkType StoreChunkType() const override { return EStoreChunkType::ChapterChunk; }
    void Init() override;
    int CurrentPageIndex() const { return _currentPageIndex; }
    // Turns to the nearest page that exists.
    void SetCurrentPageIndex(int index);

private:
    void SpawnChapterItem();

    std::vector<std::shared_ptr<OnSaleMonoData>> _chapterMonoDatas;
    int _currentPageIndex = 0;
};

} // namespace screens
