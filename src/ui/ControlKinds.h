// The prefixes of VORLEK_CONTROLS that stand for the game's own widgets.
#pragma once

#include "engine/layout/Reflect.h"

namespace ui {
class CommonItemList;
class CustomLoopGridViewExt;
class CustomLoopListView2Ext;
class ItemMono;
class UIButtonSuper;
class UIFrameAnimation;
} // namespace ui

namespace engine {

VORLEK_CONTROL_KIND("Btn", ui::UIButtonSuper);
VORLEK_CONTROL_KIND("ItemList", ui::CommonItemList);
VORLEK_CONTROL_KIND("Itemlist", ui::CommonItemList);
VORLEK_CONTROL_KIND("ItemMono", ui::ItemMono);
VORLEK_CONTROL_KIND("CListS", ui::CustomLoopListView2Ext);
VORLEK_CONTROL_KIND("CGridS", ui::CustomLoopGridViewExt);
VORLEK_CONTROL_KIND("USpriteAni", ui::UIFrameAnimation);

} // namespace engine
