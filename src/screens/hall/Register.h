// Makes the hall's forms known to layouts, lists its procedures, and hands the lower folders the hooks they call.
#pragma once

namespace screens {

void RegisterHallScreens();

} // namespace screens
