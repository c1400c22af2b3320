/*
 * Fills in a chest's caption and switches its parts on two flags: readiness drives the red dot and
 * the shake together, and being taken swaps the two pictures.
 */
#include "screens/hall/activities/ChestItem.h"

#include "ui/Controls.h"

namespace screens {

void ChestItem::ShowChest(const std::string& caption, bool isReady, bool isTaken, engine::Motion* shake) {
    ui::SetText(m_DayAccTmp, caption);
    ui::SetShown(m_RedPointGo, isReady);
    ui::SetShown(m_OpenGo, !isTaken);
    ui::SetShown(m_UnOpenGo, isTaken);
    shake->SetEnabled(isReady);
}

} // namespace screens
