// The parts of the weapon screen.
#pragma once

#include "screens/character/elf/WeaponData.h"

namespace screens {

struct WeaponAttrItemData {
    std::string AttrName;
    WeaponDataPtr WeaponData;
    EGrowthTab Tab{};
};

// One of the weapon's own figures, and what the tab's next step adds to it.
class WeaponAttrItem : public ui::DataItem<WeaponAttrItemData> {
    VORLEK_COMPONENT(WeaponAttrItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, m_Icon), (engine::Label, m_AttrName), (engine::Label, m_AttrValue),
                    (engine::Label, m_AttrValueAdd));

    void ShowByData() override;
};

// One of the two rows is set.
struct WeaponAttrLineItemData {
    WeaponDataPtr WeaponData;
    const config::WeaponUpgradeConfig* WeaponUpgradeConfig = nullptr;
    const config::WeaponBreakConfig* WeaponBreakConfig = nullptr;
};

class WeaponAttrLineItem : public MilestoneLine {
    VORLEK_COMPONENT(WeaponAttrLineItem, MilestoneLine);

public:
    void Init(WeaponAttrLineItemData data, bool isUp);
    void ShowView();

private:
    WeaponAttrLineItemData _itemData;
};

// The weapon's own copies against what the next level takes.
class WeapSelfItem : public engine::Component {
    VORLEK_COMPONENT(WeapSelfItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Image, m_WeaponIcon), (engine::Image, m_WeaponQualityImg), (ui::UIStarComp, m_StarComp),
                    (engine::Label, m_WeaponBreakCount), m_Slider);

    void Show(WeaponDataPtr weapon);

private:
    void ShowCopies();

    WeaponDataPtr _weapon;
    ui::Subscriptions m_amounts;
};

// Its custom data is the WeaponDataPtr.
class WeapCostItem : public GrowthCostSlot {
    VORLEK_COMPONENT(WeapCostItem, GrowthCostSlot);

protected:
    using ItemMono::OnSomeFuncShow;
    void OnSomeFuncShow(const config::ItemConfig& row) override;
};

// A tile for something that a level of the weapon unlocks.
class WeaponItem : public engine::Component {
    VORLEK_COMPONENT(WeaponItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Image, m_WeaponIcon), (engine::Image, m_WeaponQualityImg), (engine::Label, m_LvCount),
                    (engine::Node, m_UpGo), (engine::Node, m_LockGo));

    void Init(const WeaponAttrLineItemData& data);

protected:
    void ShowTile(const std::string& icon, int quality, int level, bool isUnlocked, bool isMarked);
};

// A battle card. A tap tells its name.
class WeaponCardItem : public WeaponItem {
    VORLEK_COMPONENT(WeaponCardItem, WeaponItem);

public:
    VORLEK_CONTROLS((ui::UIButtonSuper, m_TipBtn), (engine::Node, m_BgTfs));
    float m_BgOffsetY = 0;
    VORLEK_PROPERTIES(m_BgOffsetY);

    void Init(const config::CardConfig* card, const WeaponData& weapon);

protected:
    void OnCreate() override;

private:
    const config::CardConfig* _itemData = nullptr;
};

} // namespace screens
