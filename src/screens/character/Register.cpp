/*
 * Registers the component classes of the character screens with the engine's layout registry, one
 * group for each family of screens. Forms and the small items inside them are registered alike,
 * since code such as UIElfForm fetches an item from its cell by component type. The last step
 * hands the self-select box the function that redraws the character screen. MilestoneLine and
 * GrowthCostSlot also carry the component macro but are not in these lists.
 */
#include "screens/character/Register.h"

#include "engine/layout/Registry.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "screens/character/UICharacterForm.h"
#include "screens/character/elf/UIElfForm.h"
#include "screens/character/elf/UIElfWeaponInfoForm.h"
#include "screens/character/elf/UIMergePreviewForm.h"
#include "screens/character/equipment/AttributeRows.h"
#include "screens/character/equipment/CharacterEquItem.h"
#include "screens/character/equipment/DecomposeForms.h"
#include "screens/character/equipment/FilterEntries.h"
#include "screens/character/equipment/ForgePages.h"
#include "screens/character/equipment/UIEquipmentDetailForm.h"
#include "screens/character/equipment/UIEquipmentMadeForm.h"
#include "screens/character/equipment/UIEquipmentSuitForm.h"
#include "screens/character/gems/GemOverviewForms.h"
#include "screens/character/gems/GemUtil.h"
#include "screens/character/gems/UIGemDetailForm.h"
#include "screens/character/guides/UIGemGuideForm.h"
#include "screens/character/guides/UISpriteGuideForm.h"
#include "screens/character/heroes/UIHeroForm.h"
#include "screens/character/heroes/UIHeroMainForm.h"
#include "screens/character/skins/UIBladeSkinForm.h"
#include "screens/character/skins/UIElfSkinForm.h"
#include "screens/character/skins/UIElfSkinUpStar.h"
#include "screens/character/talents/TalentContainer.h"
#include "screens/character/talents/UIBigSwordForm.h"
#include "screens/character/talents/UITalentForm.h"
#include "ui/Controls.h"
#include "ui/display/QualityFont.h"
#include "ui/display/SmallDisplays.h"
#include "ui/display/UICharacterComp.h"
#include "ui/forms/SelfSelectBoxForms.h"
#include "ui/list/CustomLoopViews.h"
#include "ui/tabs/PaymentTab.h"

namespace screens {

// Has to run before a layout that uses one of these classes is loaded. A new component that a
// layout names needs its header included above and a place in one of these lists.
void RegisterCharacterScreens() {
    using engine::RegisterComponents;
    RegisterComponents<UICharacterForm, CharacterEquItem, EquSelectionItem, GemSelectionItem>();
    RegisterComponents<UIEquipmentDetail, EquipmentAttrItem, UIEquipmentCompareForm, UIEquipmentDisplayForm>();
    RegisterComponents<UIEquipmentDetailForm, UIEquipmentDetailTabComp, EquipmentGemItem>();
    RegisterComponents<UIEquipmentMadeForm, EquipmentStrengthContainer, EquipmentLevelupContainer,
                       EquipmentRebuildContainer, EquAttrChangeItem>();
    // The character screen opens the batch form with OpenCharacterUI as its close action.
    RegisterComponents<UIEquipmentDecomposeForm, UIBatchDecomposeForm>();
    RegisterComponents<UIEquipmentSuitForm, EquipmentSuitItem, StrengthSuitItem, EquipmentSuitAttrItem>();

    RegisterComponents<UIGemDetailForm, EquGemInfoItem, GemEffectItem, GemEffectWeaponItem, UIGemEffectWeaponForm>();
    RegisterComponents<UIGemRebuildForm, UIGemComposeForm, UIGemAttributeForm, GemAttributeItem>();

    // UIHeroMainForm is the one that the character screen's hero button opens.
    RegisterComponents<UIHeroMainForm, HeroCardItem, UIHeroForm, HeroAttrLineItem, HeroSelfItem, HeroCostItem>();

    RegisterComponents<UIBigSwordForm, TalentContainer, TalentLineItem, TalentSingleItem, TalentInfoPopup>();
    RegisterComponents<UITalentForm, TalentItemList, TalentItem, TalentChildItem, TalentLevelChildItem,
                       TalentChildItemDescriptionWindow, TalentActivateButton, TalentChildItemList>();

    // UIElfForm takes ElfWeapItem from each grid cell and uses it at once, so the cell's layout
    // must carry that component.
    RegisterComponents<UIElfForm, ElfWeapItem, UIMergePreviewForm>();
    RegisterComponents<UIElfWeaponInfoForm, WeaponAttrItem, WeaponAttrLineItem, WeapSelfItem, WeapCostItem, WeaponItem,
                       WeaponCardItem>();
    // UIElfSkinForm serves two callers, which tell it by avatar type whether to show character
    // skins or spirit skins.
    RegisterComponents<UIElfSkinForm, ElfSkinItem, UIBladeSkinForm, BladeSkinItem, UIElfSkinUpStar>();

    RegisterComponents<UIGemGuideForm, UIGemGuideBlock, UISpriteGuideForm, UISpriteGuideBlock, GuideHole, GuideStep>();

    // A plain function rather than a form is handed over, so it outlives any one opening of the
    // character screen. It looks the form up at each call and does nothing while that is closed.
    ui::UISelfSelectBoxForm::SetRefreshCharacterAction(&UICharacterFormUtil::RefreshCharacterUI);
}

} // namespace screens
