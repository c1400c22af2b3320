// A run has begun or ended. The hall and the battle flow fire it; the analytics listen.
#pragma once

#include "framework/event/EventComponent.h"

namespace battle {

struct BattleStateEventArgs : framework::GameEventArgs<BattleStateEventArgs> {
    static constexpr int Start = 1;
    static constexpr int Loss = 2;
    static constexpr int Win = 3;

    int Chapter = 0;
    int Status = 0;

    // For the chapter selected in the hall.
    static std::shared_ptr<BattleStateEventArgs> Create(int status);
};

} // namespace battle
