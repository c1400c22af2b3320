// Makes the club, mail, ranking and chat screens known to layouts.
#pragma once

namespace screens {

void RegisterSocialScreens();

} // namespace screens
