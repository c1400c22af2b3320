#pragma once

namespace screens {

// Makes the offer screens, their pages and their rows known to the layout loader.
void RegisterOfferScreens();

} // namespace screens
