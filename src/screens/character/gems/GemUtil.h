// What the gem screens know about a gem, and the rows that show it.
#pragma once

#include "base/Math.h"
#include "screens/character/Fwd.h"
#include "ui/list/CommonItem.h"

namespace screens {

// One attribute of a gem. The default stands for an empty socket.
struct GemEffectItemData {
    const config::AttributeConfig* _attributeConfig = nullptr;
    float _amount = 0;

    std::string AttributeStr() const;
    base::Color TextColor() const { return base::Color::Rgb(_attributeConfig ? 0x25436D : 0x586686); }
};

class GemEffectItem : public ui::DataItem<GemEffectItemData> {
    VORLEK_COMPONENT(GemEffectItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, m_TxtName));

    void ShowByData() override;
};

// A weapon that the gem helps. Without a row it is the blade.
struct GemEffectWeaponItemData {
    const config::WeaponConfig* WeaponConfig = nullptr;
};

class GemEffectWeaponItem : public ui::DataItem<GemEffectWeaponItemData> {
    VORLEK_COMPONENT(GemEffectWeaponItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, Icon));

    void ShowByData() override;
    void Select(bool selected) override;
};

// One socket; null for an empty one.
struct EquGemInfoData {
    explicit EquGemInfoData(const config::ItemConfig* gem = nullptr);

    const config::ItemConfig* GemItemConfig;
    std::vector<GemEffectItemData> AttributeApplyData;
};

class EquGemInfoItem : public ui::DataItem<EquGemInfoData> {
    VORLEK_COMPONENT(EquGemInfoItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, Icon), (ui::CommonItemList, AttributeItemList));

    void ShowByData() override;
};

namespace GemUtil {

inline constexpr auto kBladeSprite = "big_sword";

// Without a gem, the one row of an empty socket.
std::vector<GemEffectItemData> GetGemAttributeCommonItemApplyData(const config::ItemConfig* gem);
std::vector<GemEffectWeaponItemData> GetGemEffectWeaponConfigsItemData(const config::ItemConfig* gem);
// The gem id in each socket of the class, however few the server sent; none without a cell.
std::vector<int> GetSockets(int equipmentClass);
bool GetIsHasSameGemInEquipment(int gemItemId, int equipmentClass);
bool CanRebuild(const config::ItemConfig& gem);

} // namespace GemUtil
} // namespace screens
