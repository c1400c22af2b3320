/*
 * Tells the engine's layout registry which component types of the interface exist, all from the
 * one function RegisterUI. The types are template arguments, which is why the headers that define
 * them are included here. The calls are grouped for reading, and a new component is added to the
 * group it belongs with.
 */
#include "ui/Register.h"

#include "engine/animation/Animator.h"
#include "engine/layout/Registry.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "ui/Controls.h"
#include "ui/binding/ComponentAutoBindTool.h"
#include "ui/binding/Samples.h"
#include "ui/display/QualityFont.h"
#include "ui/display/SmallDisplays.h"
#include "ui/display/UICharacterComp.h"
#include "ui/display/UIFrameAnimation.h"
#include "ui/effects/UIEffectManager.h"
#include "ui/forms/AwardForms.h"
#include "ui/forms/DropAwardForms.h"
#include "ui/forms/LoadingForms.h"
#include "ui/forms/SelfSelectBoxForms.h"
#include "ui/forms/TipForms.h"
#include "ui/forms/UIDialogForm.h"
#include "ui/forms/UIItemDetailForm.h"
#include "ui/forms/UILoginForm.h"
#include "ui/forms/UISelectItemForm.h"
#include "ui/forms/UIServerListForm.h"
#include "ui/forms/UISettingHeadForm.h"
#include "ui/forms/UISettingPlayerInfoForm.h"
#include "ui/item/CommonCostItem.h"
#include "ui/item/ToolTipAward.h"
#include "ui/list/CustomLoopViews.h"
#include "ui/overlay/HealthBar.h"
#include "ui/overlay/RadarMap.h"
#include "ui/overlay/ShootText.h"
#include "ui/sheets/Sheets.h"
#include "ui/tabs/PaymentTab.h"
#include "ui/widgets/AdMark.h"
#include "ui/widgets/FormButtons.h"
#include "ui/widgets/FunctionShowButton.h"
#include "ui/widgets/RedDotItem.h"
#include "ui/widgets/SubAddComp.h"
#include "ui/widgets/UISelection.h"
#include "ui/widgets/UITouchPass.h"

namespace ui {

void RegisterUI() {
    using engine::RegisterComponents;
    // UIButtonSuper is in none of the lists below because this line brings it in, in place of the
    // engine's button. ControlKinds.h binds the prefix Btn to UIButtonSuper, so a button in a
    // layout has to be one.
    engine::SubstituteComponent<engine::Button, UIButtonSuper>();

    // The widgets that ControlKinds.h gives a prefix have to be known here too: these lists and
    // CommonItemList, ItemMono in the next call and UIFrameAnimation further down.
    RegisterComponents<CommonItem, CommonItemList, CustomLoopListView2Ext, CustomLoopGridViewExt>();
    RegisterComponents<ItemMono, CommonCostItem, ConsumeComponent, ToolTipAward>();
    RegisterComponents<PaymentTab, PaymentTabBottomItem, UISelection, UISelectionItem, SubAddComp, UITouchPass,
                       AdMark>();
    RegisterComponents<RedDotItem, HallBtnItem, HelpItem, Advice, FunctionShowButton>();
    RegisterComponents<QualityFontTMP, QualityFontComp, UIQualityOutline, UIGrayComp, UIStarComp, TextSlantAdjuster,
                       DotItem, UIFrameAnimation, UICharacterComp, SpawnSkeletonGraphicComponemt>();
    // HealthbarRoot and ShootTextRoot are not listed, as UIExtension adds them to their nodes in
    // code.
    RegisterComponents<HealthBar, ShootText, ShootTextItem, RadarMap>();
    RegisterComponents<ComponentAutoBindTool, AutoBindTest, Foo, DontDestorySceneObject>();

    RegisterComponents<UIDialogForm, UITipsForm, UIBubbleTipForm, UIHelpForm, UIAdviceDetailForm, Sheet>();
    RegisterComponents<UIAwardForm, UIUpgradeForm, UIAwardFloatForm, UIGetAwardForm>();
    RegisterComponents<UIDropAwardAnimationForm, UIDropAwardItem, UIDropAwardForm>();
    // The rows of a form, such as ServerItem, are components of their own and are registered
    // beside it.
    RegisterComponents<UILoginForm, UILoadingForm, UILoadingOneForm, UIServerListForm, ServerItem, ServerRankItem>();
    RegisterComponents<UISettingPlayerInfoForm, UISettingHeadForm, HeadItem>();
    RegisterComponents<UIItemDetailForm, ItemDetailDescItem, UISelectItemForm>();
    RegisterComponents<UISelfSelectBoxForm, SelfSelectBoxItem, UISelfSelectBoxDetailForm, SelfSelectBoxDetailItem>();
}

} // namespace ui
