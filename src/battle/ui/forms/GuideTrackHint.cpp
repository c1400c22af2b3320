/*
 * Sets the alpha of each graphic under the hint from its height above the hero's feet.
 */
#include "battle/ui/forms/GuideTrackHint.h"

#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "engine/render/Graphic.h"

namespace battle {

void GuideTrackHint::LateUpdate() {
    const PlayerEntityLogic* hero = Entities().Player->PlayerEntity;
    if (!hero) return;
    const float feet = hero->GetNode()->Position().y;
    // A part 1.9 above the feet gets (1.9 - 1.4) / 1.0 = 0.5; from 2.4 up it is opaque.
    for (engine::Graphic* part : GetNode()->GetComponentsInChildren<engine::Graphic>())
        part->SetAlpha(std::clamp((part->GetNode()->Position().y - feet - kGoneAbove) / kFadeLength, 0.0f, 1.0f));
}

} // namespace battle
