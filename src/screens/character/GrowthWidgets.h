// What the hero screen and the weapon screen have in common: the line of a milestone, and the slot of a material.
#pragma once

#include "screens/character/Fwd.h"
#include "ui/form/Subscriptions.h"
#include "ui/item/ItemMono.h"

namespace screens {

enum class EGrowthTab { LevelUp, StarUp };

// A bonus that comes with a level or with a star.
class MilestoneLine : public engine::Component {
    VORLEK_COMPONENT(MilestoneLine, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, m_AttrLv), (engine::Label, m_AttrDes), (engine::Image, m_StarIcon),
                    (engine::Label, m_StarLv), (engine::Node, m_LockGo), (engine::Node, m_EffectGo));

    void PlayEffect();

protected:
    void ShowMilestone(EGrowthTab kind, int target, const std::string& bonus, bool isReached);

    // A step has just been taken, so reached lines light up.
    bool _isUp = false;
};

// An item slot with a bar for how much of the cost the player holds.
class GrowthCostSlot : public ui::ItemMono {
    VORLEK_COMPONENT(GrowthCostSlot, ui::ItemMono);

public:
    VORLEK_CONTROLS(m_Slider);

protected:
    // `step` is a level-up or a star-up row; without one nothing is held and nothing needed.
    template <class Step>
    void ShowCost(const config::ItemConfig& row, const Step* step) {
        ShowCost(row, step ? step->UpgradeItemCost : 0, step ? step->UpgradeItemAmount : 0);
    }

private:
    void ShowCost(const config::ItemConfig& row, int itemId, int needed);
    void ShowHeld();

    int _costItemId = 0;
    int _needed = 0;
    ui::Subscriptions m_amounts;
};

// Where a list of milestones opens: with the last two that were reached still in sight.
inline int FirstMilestoneShown(int reached) {
    return std::max(reached - 2, 0);
}

} // namespace screens
