// The rows of the card roulette: a card on the ring, and a card that was won. One with an unknown card keeps its look.
#pragma once

#include "ui/list/CommonItem.h"

namespace battle {

struct BattleLotteryPoolItemData {
    int CardId = 0;
    // Anchored.
    base::Vec2 Position{0, 0};
};

class BattleLotteryPoolItem : public ui::DataItem<BattleLotteryPoolItemData> {
    VORLEK_COMPONENT(BattleLotteryPoolItem, ui::CommonItem);

public:
    VORLEK_CONTROLS(m_Img_QualityBg, m_Img_CardIcon);

    int CardId() const { return _data.CardId; }
    void ShowByData() override;

private:
    void ShowCardInfo(int cardId);
};

// Its record holds the card's id.
class BattleLotteryResultItem : public ui::DataItem<int> {
    VORLEK_COMPONENT(BattleLotteryResultItem, ui::CommonItem);

public:
    VORLEK_CONTROLS(m_Img_QualityBg, m_Img_CardIcon, m_TxtM_CardName, m_TxtM_CardDescription);

    void ShowByData() override;
};

} // namespace battle
