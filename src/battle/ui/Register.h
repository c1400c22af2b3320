// Makes the battle's forms and their widgets known to the layout loader.
#pragma once

namespace battle {

void RegisterBattleUI();

} // namespace battle
