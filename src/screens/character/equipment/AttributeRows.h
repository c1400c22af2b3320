// The rows in which equipment shows its attributes: as they are, and as they would be after a step at the forge.
#pragma once

#include "base/Json.h"
#include "base/Math.h"
#include "engine/render/Sprite.h"
#include "ui/list/CommonItem.h"

namespace screens {

// One rolled bonus of a piece.
struct AttributeLine {
    std::string name;
    int value = 0;

    // From {"life": 12}; nothing unless the value is a whole number.
    static std::optional<AttributeLine> Parse(const base::Json& line);
    static std::vector<AttributeLine> ParseAll(const std::vector<base::Json>& lines);
};

enum class EquipmentAttributeCompare { None, Up, Down };

struct EquipmentAttrItemData {
    EquipmentAttrItemData() = default;
    // With a phase, the row takes the colour of how good the roll is for that tier.
    EquipmentAttrItemData(const std::string& attriKey, int attriValue, int phase);

    std::string AttrKey;
    int AttrValue = 0;
    std::string AttributeName = "No Attributes Currently";
    std::string AttrValueStr;
    base::Color TextColor;
    bool IsQualityColor = false;
    EquipmentAttributeCompare Compare = EquipmentAttributeCompare::None;
};

class EquipmentAttrItem : public ui::DataItem<EquipmentAttrItemData> {
    VORLEK_COMPONENT(EquipmentAttrItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, m_TxtAttrName), (engine::Label, m_TxtAttrValue));
    base::Ref<engine::Image> m_ImgUpOrLow;
    engine::SpritePtr m_SprUp, m_SprLow;
    VORLEK_PROPERTIES(m_ImgUpOrLow, m_SprUp, m_SprLow);

    void ShowByData() override;
};

struct EquAttrChangeItemData {
    EquAttrChangeItemData() = default;
    // Without a next value the right side reads "Max Level" or, if `isShowNext` is off, "?".
    EquAttrChangeItemData(const AttributeLine& current, const AttributeLine& next, bool isShowNext, int phase);

    std::string CurrentShowStr, NextShowStr;
    bool IsShowQuality = false;
    bool IsShowNextText = false;
    base::Color CurrentColor = base::Color::Rgb(0x2F436D);
    base::Color NextColor = CurrentColor;
};

class EquAttrChangeItem : public ui::DataItem<EquAttrChangeItemData> {
    VORLEK_COMPONENT(EquAttrChangeItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, m_TxtCurrent), (engine::Label, m_TxtNext));

    void ShowByData() override;
};

} // namespace screens
