// The entry of the main logic module. The launch finds it by name and calls it every frame until the game has taken
// over: the table of asset names and the game's own components are loaded, the procedure state machine is rebuilt with
// the game's procedures, and the form groups are created.
#pragma once

#include "base/Any.h"

#include <vector>

namespace startup::AppMain {

// The first object is the list of logic modules.
void Entrance(const std::vector<base::Any>& objects);

} // namespace startup::AppMain
