// Small components that only change how something looks.
#pragma once

#include "engine/render/Sprite.h"
#include "ui/list/CommonItem.h"

namespace ui {

// Greys every image at and below its node.
class UIGrayComp : public engine::Component {
public:
    void SetGray(bool isGray);
};

// A row of up to five stars. Every five more move on to the next tier's sprite. In a layout: <Stars>.
class UIStarComp : public engine::Component {
    VORLEK_COMPONENT(UIStarComp, engine::Component);

public:
    static constexpr int MAX_STAR_QUALITY = 7;

    // The star that the others are copied from.
    VORLEK_CONTROLS((engine::Image, m_StarImg));

    // The sprite is the prefix followed by the tier, from 0.
    void SetStar(int star, const std::string& prefix);
};

// Leans a label: the one on its own node, unless set.
class TextSlantAdjuster : public engine::Component {
    VORLEK_COMPONENT(TextSlantAdjuster, engine::Component);

public:
    base::Ref<engine::Label> label;
    float slantAngle = 15;
    VORLEK_PROPERTIES(label, slantAngle);

    void ApplySlant();

protected:
    void OnStart() override { ApplySlant(); }
};

struct DotItemData {
    bool IsActive = false;
};

// One dot of a page indicator. In a layout: <PageDots>.
class DotItem : public DataItem<DotItemData> {
    VORLEK_COMPONENT(DotItem, CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, m_ImageDot));
    engine::SpritePtr m_SpriteActive, m_SpriteCommon;
    VORLEK_PROPERTIES(m_SpriteActive, m_SpriteCommon);

    void ShowByData() override;
};

} // namespace ui
