/*
 * Expands a compact table of forms into the catalogue that the rest of the UI reads.
 * BuildCatalogue turns each row of kEntries into a UIFormInfo, and uiForms keeps the finished map.
 * Lookup by form class converts the class name to an id and then takes the same path as lookup by
 * id.
 */
#include "ui/catalogue/ConstantUI.h"

#include "base/Log.h"
#include "base/OrderedMap.h"

namespace ui::ConstantUI {
namespace {

// Separate bits, so a row can combine them with |. For example, kBaseAssets | kPausesCovered is 5:
// the test against 1 selects BaseAssets, the test against 2 gives no multiple instances, and the
// test against 4 turns on PauseCoveredUIForm. A further trait needs the next free bit, 8.
enum Traits { kBaseAssets = 1, kMultiInstance = 2, kPausesCovered = 4 };

struct Entry {
    EUIFormId id;
    EUIGroupName group;
    // A row that leaves this out gets 0: BusinessAssets, a single instance, and no pausing of
    // covered forms.
    int traits = 0;
};

using enum EUIGroupName;
using Id = EUIFormId;

// Each id should have one row, since a later row with the same id would replace the earlier one in
// the map. The order of rows has no effect, because the map sorts by id. An enum member without a
// row is absent from the catalogue, and looking it up gives null.
constexpr Entry kEntries[] = {
    {Id::DialogForm, PopUI, kBaseAssets | kPausesCovered},
    {Id::UILoadingForm, Float, kBaseAssets | kPausesCovered},
    {Id::UILoadingOneForm, PopUI, kBaseAssets | kPausesCovered},
    {Id::UIDialogForm, PopUI, kPausesCovered},
    {Id::UIBattleResultForm, PopUI},
    {Id::UIShopForm, Panel, kPausesCovered},
    {Id::UIBattleForm, Dialog, kPausesCovered},
    {Id::UIGetAwardForm, PopUI},
    {Id::UIPauseMenuForm, PopUI},
    {Id::UITipsForm, Float, kMultiInstance},
    {Id::UIRunesForm, Dialog},
    {Id::UITopBarForm, TopBar},
    {Id::UILoginForm, Panel, kPausesCovered},
    {Id::UIMailForm, PopUI},
    {Id::UIMailDetailForm, PopUI},
    {Id::UIStoreForm, Panel, kPausesCovered},
    {Id::UIMonthlyCardForm, Panel, kPausesCovered},
    {Id::UIBattleStoreDetailForm, PopUI},
    {Id::UIAwardForm, PopUI, kMultiInstance},
    {Id::UIGiftPackForm, Panel, kPausesCovered},
    {Id::UIProbabilityForm, PopUI},
    {Id::UIFirstRechargeForm, PopUI},
    {Id::UIServerListForm, PopUI},
    {Id::UISettingPlayerInfoForm, PopUI},
    {Id::UIDailySignForm, PopUI},
    {Id::UIAwardCodeForm, PopUI},
    {Id::UINameChangeForm, PopUI},
    {Id::UITalentForm, Panel, kPausesCovered},
    {Id::UIMainForm, Panel, kPausesCovered},
    {Id::UIMainBattleForm, Panel, kPausesCovered},
    {Id::UICharacterForm, Panel, kPausesCovered},
    {Id::UIServiceOpeningActivityForm, Panel, kPausesCovered},
    {Id::UIGemDetailForm, PopUI},
    {Id::UIGemComposeForm, PopUI},
    {Id::UIChapterChallengeForm, Panel, kPausesCovered},
    {Id::UIGemAttributeForm, PopUI},
    {Id::UITaskForm, PopUI},
    {Id::UIEquipmentCompareForm, PopUI},
    {Id::UIGemRebuildForm, PopUI},
    {Id::UIChapterChallengeStartForm, PopUI},
    {Id::UIBatchDecomposeForm, Panel, kPausesCovered},
    {Id::UIEquipmentDecomposeForm, PopUI},
    {Id::UIPatrolForm, PopUI},
    {Id::UIElfForm, Panel, kPausesCovered},
    {Id::UIElfSkinForm, Panel, kPausesCovered},
    {Id::UIElfSkinUpStar, PopUI},
    {Id::UIElfWeaponInfoForm, Panel, kPausesCovered},
    {Id::UIEquipmentMadeForm, Panel, kPausesCovered},
    {Id::UIEquipmentDetailForm, PopUI},
    {Id::UIBattleTransformForm, PopUI, kPausesCovered},
    {Id::UIAllianceSearchForm, Panel, kPausesCovered},
    {Id::UIAllianceBaseForm, Panel, kPausesCovered},
    {Id::UIAllianceDonateForm, Panel, kPausesCovered},
    {Id::UIAllianceCreateForm, PopUI},
    {Id::UIAllianceSettingForm, PopUI},
    {Id::UIAllianceMemberForm, PopUI},
    {Id::UIAllianceTechnologyForm, Panel, kPausesCovered},
    {Id::UIAllianceBossForm, Panel, kPausesCovered},
    {Id::UIAllianceBossTaskForm, PopUI},
    {Id::UIAllianceStoreForm, Panel, kPausesCovered},
    {Id::UIAllianceForm, Panel, kPausesCovered},
    {Id::UIItemDetailForm, PopUI},
    {Id::UIPermitForm, Panel, kPausesCovered},
    {Id::UIDropAwardAnimationForm, PopUI},
    {Id::UIDropAwardForm, PopUI},
    {Id::UIEquipmentSuitForm, PopUI},
    {Id::UIPermitPurchaseLevelForm, PopUI},
    {Id::UIFundForm, Panel, kPausesCovered},
    {Id::UIGuideChooseCardForm, PopUI, kPausesCovered},
    {Id::UIRankBaseForm, Panel, kPausesCovered},
    {Id::UIStrengthStoreForm, PopUI},
    {Id::UIEquipmentDisplayForm, PopUI},
    {Id::UIPopupGiftForm, PopUI},
    {Id::UIGuideBattleStoreForm, PopUI},
    {Id::UIRankAwardForm, PopUI},
    {Id::UIFunctionPreviewForm, PopUI},
    {Id::UIAwardFloatForm, PopUI},
    {Id::UIBigSwordForm, Panel, kPausesCovered},
    {Id::UIMapForm, Panel, kPausesCovered},
    {Id::UIBubbleTipForm, Float},
    {Id::UIStoreOpenChestForm, Dialog},
    {Id::UICanteenForm, Dialog, kPausesCovered},
    {Id::UIBladeSkinForm, Panel, kPausesCovered},
    {Id::UIRoleSeeForm, PopUI},
    {Id::UILottoWeaponProbabilityForm, PopUI},
    {Id::UILottoWeaponForm, Panel, kPausesCovered},
    {Id::UIFunctionUnlockForm, Float},
    {Id::UISelectItemForm, PopUI},
    {Id::UIMergePreviewForm, Float},
    {Id::UISettingHeadForm, PopUI},
    {Id::UIUpgradeForm, PopUI},
    {Id::UIGemGuideForm, Guide},
    {Id::UIGemEffectWeaponForm, PopUI},
    {Id::UIHelpForm, PopUI},
    {Id::UIHeroMainForm, Panel, kPausesCovered},
    {Id::UIHeroForm, Panel, kPausesCovered},
    {Id::UIBattleLotteryForm, PopUI},
    {Id::UISelfSelectBoxForm, PopUI},
    {Id::UIHandBookForm, PopUI},
    {Id::UIEnemyDetailForm, PopUI},
    {Id::UISelfSelectBoxDetailForm, PopUI},
    {Id::UIInviteForm, PopUI},
    {Id::UIBattleStoreBagForm, Dialog},
    {Id::UIChatroomForm, PopUI},
    {Id::UISpriteGuideForm, Guide},
    {Id::UICheckPayResultForm, Dialog},
    {Id::UIBattleStoreBag2Form, Dialog},
    {Id::UIAdviceDetailForm, Dialog},
    {Id::UIGamingCommunityForm, PopUI},
    {Id::UIDouYinAwardForm, PopUI},
    {Id::UIVipCommunityForm, PopUI},
    {Id::UIBattlePreloadContainerForm, PopUI},
    {Id::UIRebirthForm, PopUI},
    {Id::UICurrencySwitchPopup, PopUI},
    {Id::UINoticeForm, PopUI},
};

// The asset name is the enum member's own name, so renaming a member also changes the layout that
// is looked for. DialogForm is the exception: it takes the name UIDialogForm but keeps its own
// module, BaseAssets, while the row for UIDialogForm itself leads to BusinessAssets. UITipsForm,
// with traits 2, becomes a BusinessAssets form in the Float group that allows several instances
// and does not pause covered forms.
std::map<EUIFormId, UIFormInfo> BuildCatalogue() {
    std::map<EUIFormId, UIFormInfo> forms;
    for (const auto& [id, group, traits] : kEntries) {
        forms[id] = {
            .FormType = EUIFormType::MainForm,
            .ModuleName = traits & kBaseAssets ? "BaseAssets" : "BusinessAssets",
            .AssetName = base::EnumName(id == Id::DialogForm ? Id::UIDialogForm : id),
            .UIGroupName = group,
            .AllowMultiInstance = (traits & kMultiInstance) != 0,
            .PauseCoveredUIForm = (traits & kPausesCovered) != 0,
        };
    }
    return forms;
}

} // namespace

const std::map<EUIFormId, UIFormInfo>& uiForms() {
    // Built on the first call and constant afterwards, so pointers to its entries stay valid until
    // the program's statics are destroyed.
    static const std::map<EUIFormId, UIFormInfo> forms = BuildCatalogue();
    return forms;
}

// The result points into the shared map; callers must not delete it.
const UIFormInfo* GetUIFormInfo(EUIFormId id) {
    return base::Find(uiForms(), id);
}

// The class must bear the same name as its enum member. UIShopForm, for example, parses to
// Id::UIShopForm and gives the Panel entry that pauses covered forms. Renaming only the class or
// only the member breaks this link at run time, not when compiling.
const UIFormInfo* GetUIFormInfo(const std::type_info& formClass) {
    const std::string name = base::TypeName(formClass);
    // Only a name that fails to parse reaches the log below. A member that parses but has no row
    // gives null silently.
    if (const auto id = base::ParseEnum<EUIFormId>(name)) return GetUIFormInfo(*id);
    base::Log(base::LogLevel::Error, "Requested value '{}' was not found.", name);
    return nullptr;
}

} // namespace ui::ConstantUI
