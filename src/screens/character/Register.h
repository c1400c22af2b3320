// Makes the character screens and their widgets known to layouts.
#pragma once

namespace screens {

void RegisterCharacterScreens();

} // namespace screens
