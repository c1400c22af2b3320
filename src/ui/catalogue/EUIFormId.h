// The number of every form: what callers name to open, find or close one. Layouts and tables use the members' names.
#pragma once

#include "base/Enum.h"

namespace ui {

// DialogForm doubles as "no anchor" where a request may wait for another form.
VORLEK_ENUM(EUIFormId, DialogForm = 1, UILoadingForm, UILoadingOneForm, UIDialogForm, UIBattleResultForm, UIShopForm,
            UIBattleForm, UIGetAwardForm, UIPauseMenuForm, UITipsForm, UIRunesForm, UITopBarForm, UILoginForm,
            UIMailForm, UIMailDetailForm, UIStoreForm, UIMonthlyCardForm, UIBattleStoreDetailForm, UIAwardForm,
            UIGiftPackForm, UIProbabilityForm, UIFirstRechargeForm, UIServerListForm, UISettingPlayerInfoForm,
            UIDailySignForm, UIAwardCodeForm, UINameChangeForm, UITalentForm, UIMainForm, UIMainBattleForm,
            UICharacterForm, UIServiceOpeningActivityForm, UIGemDetailForm, UIGemComposeForm, UIChapterChallengeForm,
            UIGemAttributeForm, UITaskForm, UIEquipmentCompareForm, UIGemRebuildForm, UIChapterChallengeStartForm,
            UIBatchDecomposeForm, UIEquipmentDecomposeForm, UIPatrolForm, UIElfForm, UIElfSkinForm, UIElfSkinUpStar,
            UIElfWeaponInfoForm, UIEquipmentMadeForm, UIEquipmentDetailForm, UIBattleTransformForm,
            UIAllianceSearchForm, UIAllianceBaseForm, UIAllianceDonateForm, UIAllianceCreateForm, UIAllianceSettingForm,
            UIAllianceMemberForm, UIAllianceTechnologyForm, UIAllianceBossForm, UIAllianceBossTaskForm,
            UIAllianceStoreForm, UIAllianceForm, UIItemDetailForm, UIPermitForm, UIDropAwardAnimationForm,
            UIDropAwardForm, UIEquipmentSuitForm, UIPermitPurchaseLevelForm, UIFundForm, UIGuideChooseCardForm,
            UIRankBaseForm, UIStrengthStoreForm, UIEquipmentDisplayForm, UIPopupGiftForm, UIGuideBattleStoreForm,
            UIRankAwardForm, UIFunctionPreviewForm, UIAwardFloatForm, UIBigSwordForm, UIMapForm, UIBubbleTipForm,
            UIStoreOpenChestForm, UICanteenForm, UIBladeSkinForm, UIRoleSeeForm, UILottoWeaponProbabilityForm,
            UILottoWeaponForm, UIFunctionUnlockForm, UISelectItemForm, UIMergePreviewForm, UISettingHeadForm,
            UIUpgradeForm, UIGemGuideForm, UIGemEffectWeaponForm, UIHelpForm, UIHeroMainForm, UIHeroForm,
            UIBattleLotteryForm, UISelfSelectBoxForm, UIHandBookForm, UIEnemyDetailForm, UISelfSelectBoxDetailForm,
            UIInviteForm, UIBattleStoreBagForm, UIChatroomForm, UISpriteGuideForm, UICheckPayResultForm,
            UIBattleStoreBag2Form, UIAdviceDetailForm, UIGamingCommunityForm, UIDouYinAwardForm, UIVipCommunityForm,
            UIBattlePreloadContainerForm, UIRebirthForm, UICurrencySwitchPopup, UINoticeForm);

} // namespace ui
