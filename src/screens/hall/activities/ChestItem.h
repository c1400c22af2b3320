// A chest on a progress bar, as the sign-in and the tasks have them: it shakes while it can be opened.
#pragma once

#include "engine/widgets/Motion.h"
#include "ui/list/CommonItem.h"

namespace screens {

class ChestItem : public ui::CommonItem {
    VORLEK_COMPONENT(ChestItem, ui::CommonItem);

public:
    // m_OpenGo is the chest that is still to open, and m_UnOpenGo the emptied one.
    VORLEK_CONTROLS((engine::Node, m_OpenGo), (engine::Node, m_UnOpenGo), (engine::Label, m_DayAccTmp),
                    (engine::Node, m_RedPointGo));

protected:
    // `shake` is the subclass's own animation of a chest that can be opened.
    void ShowChest(const std::string& caption, bool isReady, bool isTaken, engine::Motion* shake);
};

} // namespace screens
