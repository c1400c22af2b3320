// A chest in the store: what it holds, how far off its guaranteed prize is, and the buttons that draw from it.
#pragma once

#include "screens/shop/store/StoreRecords.h"
#include "ui/ControlKinds.h"

namespace screens {

// Init has to come before the buttons are of use: without a pool no draw starts, and help opens
// with an id of 0.
class LottoMonoItem : public engine::Component {
    VORLEK_COMPONENT(LottoMonoItem, engine::Component);

public:
    static constexpr int ONE_DRAW_TIMES = 1;
    // Also the factor for the price of the larger draw in the pool's own item, and the number in
    // its label.
    static constexpr int MAX_DRAW_TIMES = 10;

    VORLEK_CONTROLS((engine::Label, m_DescTmp1), (engine::Label, m_DescTmp2), (engine::Label, m_DescTmp3),
                    (engine::Label, m_RemainsTimeTmp), (engine::Label, m_OneCostTmp), (engine::Label, m_TenCostTmp),
                    (engine::Label, m_TenDrawTmp), (engine::Animator, m_BoxSp), (engine::Image, m_IconBgImg),
                    (engine::Image, m_DesBgImg), (engine::Image, m_TitleImg), (engine::Image, m_OneCostIconImg),
                    (engine::Image, m_TenCostIconImg), (ui::UIButtonSuper, m_HelpBtn), (ui::UIButtonSuper, m_FreeBtn),
                    (ui::UIButtonSuper, m_OneBtn), (ui::UIButtonSuper, m_TenBtn));
    VORLEK_CLICKS(OnClickHelp, OnClickFree, OnClickOne, OnClickTen);

    void Init(std::shared_ptr<LottoMonoData> pool);

private:
    // Null before Init and also when the record has no row, so callers test it each time.
    const config::LottoConfig* Pool() const { return _itemData ? _itemData->Config.Value() : nullptr; }
    void ShowView(const config::LottoConfig& pool);
    void ShowCosts(const config::LottoConfig& pool);
    void DrawLotto(int times, bool free);

    std::shared_ptr<LottoMonoData> _itemData;
    // Item and price as last set by ShowCosts. They stay 0 until a pool is shown.
    int _oneCostId = 0, _oneCostPrice = 0;
    int _tenCostId = 0, _tenCostPrice = 0;
};

} // namespace screens
