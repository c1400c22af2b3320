// The cards of the hero list, and the parts of the hero screen.
#pragma once

#include "screens/character/GrowthWidgets.h"

namespace screens {

class HeroCardItem : public engine::Component {
    VORLEK_COMPONENT(HeroCardItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Node, m_WearTf), (engine::Node, m_UnActiveTf), (ui::UIStarComp, m_StarComp),
                    (engine::Node, m_RedPointTf), (engine::Label, m_LvTmp), (engine::Label, m_NameTmp),
                    (engine::Image, m_IconImg), (engine::Image, m_IconBgImg));
    VORLEK_CLICKS(OnClickBtn);

    void Init(int index, const config::HeroConfig* hero);
    void Show();

private:
    const config::HeroConfig* _heroConfig = nullptr;
    // The materials of the hero's next steps, which decide the red dot.
    ui::Subscriptions m_amounts;
};

// Exactly one of the two is set.
struct HeroAttrLineData {
    explicit HeroAttrLineData(const config::HeroUpgradeConfig* row) : UpgradeConfig(row) {}
    explicit HeroAttrLineData(const config::HeroBreakConfig* row = nullptr) : BreakConfig(row) {}

    const config::HeroUpgradeConfig* UpgradeConfig = nullptr;
    const config::HeroBreakConfig* BreakConfig = nullptr;
};

class HeroAttrLineItem : public MilestoneLine {
    VORLEK_COMPONENT(HeroAttrLineItem, MilestoneLine);

public:
    void Init(const HeroAttrLineData& line, bool isUp);
    void ShowView();

private:
    void ShowLevelUp();
    void ShowBreak();

    HeroAttrLineData _itemData;
};

// The hero's own shards against what the next level takes.
class HeroSelfItem : public engine::Component {
    VORLEK_COMPONENT(HeroSelfItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Image, m_Icon), (engine::Image, m_QualityImg), (ui::UIStarComp, m_StarComp),
                    (engine::Label, m_CostCount), m_Slider);

    void Show(int heroId);
};

class HeroCostItem : public GrowthCostSlot {
    VORLEK_COMPONENT(HeroCostItem, GrowthCostSlot);

public:
    // The slot's custom data: the hero's id and the tab.
    using Subject = std::pair<int, EGrowthTab>;

protected:
    using ItemMono::OnSomeFuncShow;
    void OnSomeFuncShow(const config::ItemConfig& row) override;
};

} // namespace screens
