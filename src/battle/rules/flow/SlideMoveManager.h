// Passes the player's finger from the battle screen to the hero. It lives for the whole process, reached by
// CustomGameEntry::Get.
#pragma once

#include "framework/FrameworkComponent.h"

namespace battle {

// Positions are in screen pixels.
class IPlayerSlideMove {
public:
    virtual ~IPlayerSlideMove() = default;
    virtual bool IsSliding() const = 0;
    virtual float StartX() const = 0;
    virtual float CurrentX() const = 0;
};

class SlideMoveManager : public framework::FrameworkComponent {
public:
    // Set while the battle screen is open.
    base::Ref<IPlayerSlideMove> CurrentSlideMove;
    // World units to a screen pixel.
    float UIToWorldX = 0;

protected:
    void OnCreate() override;
};

} // namespace battle
