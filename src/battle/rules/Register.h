// How the application sets the battle's rules up.
#pragma once

namespace battle {

// Makes this folder's layout components known, and lists the battle's procedures in the game's logic module.
void RegisterBattleRules();

} // namespace battle
