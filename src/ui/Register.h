// Makes the folder's components known to layouts, and UIButtonSuper the button that they get.
#pragma once

namespace ui {

void RegisterUI();

} // namespace ui
