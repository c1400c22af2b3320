/*
 * Registers the battle's UI component types, grouped by screen, in a single call. It keeps no
 * state of its own. Each type is passed as a template argument, so a new form or widget has to be
 * added to a list here, and the call has to come before a layout that uses it is loaded.
 */
#include "battle/ui/Register.h"

#include "battle/ui/bag/BagLayers.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/UIBattleStoreBagAddCellLayer.h"
#include "battle/ui/bag/UIBattleStoreBagForm2.h"
#include "battle/ui/bag/UIBattleStoreBagWeaponLayer.h"
#include "battle/ui/bag/UIBattleStoreDetailForm.h"
#include "battle/ui/forms/GuideTrackHint.h"
#include "battle/ui/forms/LotteryItems.h"
#include "battle/ui/forms/UIBattleLotteryForm.h"
#include "battle/ui/forms/UIBattleTransformForm.h"
#include "battle/ui/forms/UIGuideBattleStoreForm.h"
#include "battle/ui/forms/UIGuideChooseCardForm.h"
#include "battle/ui/forms/UIPauseMenuForm.h"
#include "battle/ui/forms/UIRebirthForm.h"
#include "battle/ui/hud/BattleColdDownManager.h"
#include "battle/ui/hud/BuffItem.h"
#include "battle/ui/hud/UIBattleForm.h"
#include "battle/ui/hud/UISlideMove.h"
#include "engine/animation/Animator.h"
#include "engine/layout/Registry.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Flow.h"
#include "engine/widgets/Slider.h"
#include "ui/Controls.h"
#include "ui/list/CustomLoopViews.h"

namespace battle {

void RegisterBattleUI() {
    using engine::RegisterComponents;
    RegisterComponents<UIBattleForm, UISlideMove, ColdDownItem, BuffItem>();

    RegisterComponents<UIBattleStoreBagForm2, UIBattleStoreDetailForm, BattleStoreItemList2>();
    RegisterComponents<BattleStoreWeaponItem, BattleStoreCellItem>();
    // UIBattleStoreUnlockLayer2 derives from BattleStoreWeaponItem, yet it is listed under its own
    // type beside the other layers.
    RegisterComponents<UIBattleStoreBagBgLayer, UIBattleStoreUnlockLayer2, UIBattleDecorationsLayer,
                       UIBattleStoreAnyDragLayer, UIBattleStoreBagWeaponLayer, UIBattleStoreBagAddCellLayer>();

    RegisterComponents<UIBattleLotteryForm, BattleLotteryPoolItem, BattleLotteryResultItem>();
    RegisterComponents<UIPauseMenuForm, PauseMenuCardItem, PauseMenuDamageItem>();
    RegisterComponents<UIRebirthForm, UIBattleTransformForm, UIBattlePreloadContainerForm>();
    // The first two are the forms that StartBagGuide and GuideUIManager::OnCheck open by their
    // ids, so the tutorials depend on this line.
    RegisterComponents<UIGuideBattleStoreForm, UIGuideChooseCardForm, UIGuideBlock, GuideTrackHint>();
}

} // namespace battle
