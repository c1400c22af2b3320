/*
 * Copies the buff's icon and description from the row's record into its two controls.
 */
#include "battle/ui/hud/BuffItem.h"

#include "config/content/EntityTables.h"
#include "ui/Controls.h"

namespace battle {

void BuffItem::ShowView() {
    if (!_data) return;
    ui::SetSpriteByPrefix(m_BuffIconImg, _data->Icon);
    m_BuffDescText->SetText(_data->Describe);
}

} // namespace battle
