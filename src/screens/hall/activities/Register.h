#pragma once

namespace screens {

// Makes the activity screens and their rows known to the layout loader.
void RegisterActivityScreens();

} // namespace screens
