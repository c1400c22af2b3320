// How the battle's forms draw a card or a weapon: its icon on the tile of its quality.
#pragma once

#include "shell/constants/Enums.h"
#include "shell/data/DataUtil.h"
#include "ui/display/UtilExtensionsSetSprite.h"

namespace battle {

inline void ShowTile(engine::Image* tile, engine::Image* icon, int quality, const std::string& iconName) {
    ui::SetSpriteByPrefix(tile, shell::DataUtil::GetQuality(shell::QualityPrefix::ItemBg, quality));
    ui::SetSpriteByPrefix(icon, iconName);
}

} // namespace battle
