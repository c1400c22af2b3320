/*
 * Draws the roulette's rows by looking up the record's card id in the card table and passing its
 * quality and icon to ShowTile.
 */
#include "battle/ui/forms/LotteryItems.h"

#include "battle/ui/forms/BattleTile.h"
#include "config/content/CardTables.h"
#include "config/loading/GameTables.h"
#include "ui/Controls.h"

namespace battle {

void BattleLotteryPoolItem::ShowByData() {
    // The place on the ring does not depend on the card, so it is set even when the id is unknown.
    GetNode()->SetAnchoredPosition(_data.Position);
    ShowCardInfo(_data.CardId);
}

void BattleLotteryPoolItem::ShowCardInfo(int cardId) {
    if (const config::CardConfig* card = config::Tb().TbCard->GetOrDefault(cardId))
        ShowTile(m_Img_QualityBg, m_Img_CardIcon, card->Quality, card->Icon);
}

void BattleLotteryResultItem::ShowByData() {
    const config::CardConfig* card = config::Tb().TbCard->GetOrDefault(_data);
    if (!card) return;
    ShowTile(m_Img_QualityBg, m_Img_CardIcon, card->Quality, card->Icon);
    m_TxtM_CardName->SetText(card->TargetName);
    m_TxtM_CardDescription->SetText(card->Description);
}

} // namespace battle
