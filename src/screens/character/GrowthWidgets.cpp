/*
 * Draws a milestone's line and a material's slot; the slot stores its item and amount first,
 * because the same redraw method reads them now and whenever the held amount changes.
 */
#include "screens/character/GrowthWidgets.h"

#include "config/content/ItemTables.h"
#include "screens/character/Display.h"

namespace screens {

void MilestoneLine::ShowMilestone(EGrowthTab kind, int target, const std::string& bonus, bool isReached) {
    const bool isStar = kind == EGrowthTab::StarUp;
    SetShown(m_AttrLv, !isStar);
    SetShown(m_StarIcon, isStar);
    SetShown(m_StarLv, isStar);
    SetText(m_AttrLv, shell::Util::LevelText(target));
    SetText(m_StarLv, base::Format("x{0}", target));
    SetText(m_AttrDes, bonus);
    SetShown(m_LockGo, !isReached);
    // Without _isUp a reached line stays dark, and hiding the node clears an effect left from
    // before.
    isReached&& _isUp ? PlayEffect() : SetShown(m_EffectGo, false);
}

void MilestoneLine::PlayEffect() {
    Flash(m_EffectGo, 0.6f);
}

void GrowthCostSlot::ShowCost(const config::ItemConfig& row, int itemId, int needed) {
    _costItemId = itemId;
    _needed = needed;
    ShowHeld();
    FollowAmounts(m_amounts, {itemId}, {this, &GrowthCostSlot::ShowHeld});
    SetQualitySprite(m_ItemIconBgImg, QualityPrefix::WeaponQuality, row.ItemQuality);
}

void GrowthCostSlot::ShowHeld() {
    // With item id 0 no amount is looked up and 0 of 0 is passed on.
    ShowProgress(m_TextCount, m_Slider, _costItemId ? OwnedAmount(_costItemId) : 0, _needed);
}

} // namespace screens
