/*
 * Builds the notice of a run's start or end, stamped with the chapter current at the moment of the
 * call.
 */
#include "battle/rules/events/BattleStateEventArgs.h"

#include "server/routing/MainServerData.h"

namespace battle {

std::shared_ptr<BattleStateEventArgs> BattleStateEventArgs::Create(int status) {
    auto event = base::Acquire<BattleStateEventArgs>();
    event->Chapter = server::Block<server::MainServerData>().CurrentChapter();
    event->Status = status;
    return event;
}

} // namespace battle
