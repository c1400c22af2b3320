/*
 * Draws a monthly pass and runs the dialog that sells experience for it. The pass page reads the
 * player's tracks and level, fills the header and passes the same standing on to the products and
 * the steps. Its buy button opens the dialog with the pass's id, and the dialog turns the slider's
 * notches into experience, a price and the level reached. After a purchase the dialog has the open
 * pass form redraw its current tab and then closes itself.
 */
#include "screens/shop/offers/UIPermitForm.h"

#include "config/global/BasicTables.h"
#include "engine/widgets/Slider.h"
#include "framework/localization/LocalizationComponent.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "screens/hall/activities/Support.h"
#include "server/routing/ItemServerData.h"
#include "shell/time/TimeUtils.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"

namespace screens {
namespace {

using namespace support;
using ui::UIExtension::OpenTips;
namespace TimeUtils = shell::TimeUtils;

constexpr base::Color kEnough{1, 1, 1, 1}, kTooDear{1, 109 / 255.0f, 109 / 255.0f, 1};

const playerdata::PaidItemServerData& Paid() {
    return Block<playerdata::PaidItemServerData>();
}

// Says so, too.
bool CheckIsAtTop(int permitId) {
    // A level past the last step counts as the top as well.
    const bool atTop = Paid().GetPermitStep(permitId) >= Tb().TbPermit->GetMaxStep(permitId);
    if (atTop) OpenTips("You Have Reached the Max Level");
    return atTop;
}

} // namespace

void PermitContainer::RefreshUI() {
    if (_isPreloadOpen) return;
    // Taken once, so the locks, the products and the steps all show the same state.
    const FundItemData::Standing standing{Paid().GetIsPurchased_Permit(_fundId, 1),
                                          Paid().GetIsPurchased_Permit(_fundId, 2), Paid().GetPermitStep(_fundId)};
    const config::PermitInfo info = Tb().TbPermit->GetPermitInfo(_fundId);
    SetText(m_TxtTitle, info.name);
    SetText(m_TxtSubTitle, info.describe.empty() ? "" : "(" + info.describe + ")");
    const shell::TimeSpan left = TimeUtils::GetNextMonthFirstDay() - TimeUtils::BeiJingDateTime();
    // Days() drops the part day, and adding 1 counts today: 2 days and 5 hours left read as 3, and
    // the last day reads as 1.
    SetText(m_TxtLeftTime, Format("{0} Day(s)", left.Days() + 1));
    SetShown(m_LockPaidType1Go, !standing._isPurchasedPaidType1);
    SetShown(m_LockPaidType2Go, !standing._isPurchasedPaidType2);

    const auto [exp, needed] = Paid().GetProgress_Permit(_fundId);
    SetText(m_TxtLevel, shell::Util::LevelText(standing._userStep));
    SetText(m_TxtProgress, Format("{0}/{1}", exp, needed));
    // When nothing more is needed the bar is shown full, which also avoids a division by zero.
    m_ProgressSlider->SetValue(needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 1);

    using enum ERedDotSingleType;
    // Ids 1 and 2 have their own red dots, and any other id uses the third.
    SetShown(m_RedDot, DataUtil::CheckRedDot(_fundId == 1 ? Permit1 : _fundId == 2 ? Permit2 : Permit3));
    ShowProducts(shell::EStoreTypeCfg::Permit, standing);
    ShowSteps(Tb().TbPermit->GetPermitConfigForStepAndPaidTypeDic(_fundId), standing);
}

void PermitContainer::OnBatchGetAward() {
    Api().get_permit_award_batch(_fundId, ShowAward(Redraw()));
}

void PermitContainer::OnPuchaseLavel() {
    if (CheckIsAtTop(_fundId)) return;
    // With PERMIT_EXP_DAYS at 20, levels go on sale on day 21.
    const int firstDay = Basic(BasicName::PERMIT_EXP_DAYS) + 1;
    if (!TimeUtils::IsReachDay(firstDay)) return OpenTips(Format("Available after Day {0}.", firstDay));
    ui::UIExtension::OpenUI(EUIFormId::UIPermitPurchaseLevelForm, ui::FormData(_fundId));
}

void UIPermitForm::Btn_ExitEvent() {
    Close();
}

void UIPermitPurchaseLevelForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    if (!GetUIFormData()) return Close();
    const std::optional<int> id = UserData<int>();
    if (!id) return startup::Logger::Error("fundId is null");
    _fundId = *id;
    // The price of one notch, not of one point of experience. It is looked up by pass, so the id
    // must be set first.
    _unitPrice = Tb().TbBasic->Get(BasicName::GetPermitJadeCost(_fundId)).IntValue;
    Refresh();
}

void UIPermitPurchaseLevelForm::Refresh() {
    // The dialog has nothing to sell at the top level, and the check has already told the player
    // why.
    if (CheckIsAtTop(_fundId)) return Close();
    // The slider counts notches of _unitAmount, so 500 experience still to be bought makes a
    // maximum of 5.
    m_Slider->SetMaxValue(static_cast<float>(Paid().GetMaxCanBuyExp_Permit(_fundId) / _unitAmount));
    // The dialog starts on the largest purchase. The false holds back the change callback, and
    // OnSliderChange is called by hand at the end, once the shown level is reset.
    m_Slider->SetValue(m_Slider->MaxValue(), false);
    // Another pass, or this one with another track bought, may end on the very level that was shown last.
    _currentShowLevel = -1;
    OnSliderChange();
}

int UIPermitPurchaseLevelForm::Units() const {
    // The slider's value is a float. Rounding it here gives the text, the price and the request
    // the same whole number.
    return base::RoundToInt(m_Slider->Value());
}

void UIPermitPurchaseLevelForm::OnSliderChange() {
    // With 3 notches and a unit price of 50 this is 300 experience for 150.
    const int exp = Units() * _unitAmount, price = Units() * _unitPrice;
    const int level = Paid().GetPermitStepByAddExp(_fundId, exp);
    // Kept for Btn_SubmitEvent, which decides by the result of the last slider change.
    _isEnoughBuy = server::HasItems(kJade, price);
    SetText(m_TxtTip, Format("Buy {0} EXP, Upgrade to Level {1}", exp, level));
    SetText(m_TxtBuyBtn, shell::Util::FormatInt(price));
    m_TxtBuyBtn->color = _isEnoughBuy ? kEnough : kTooDear;
    SetText(m_TxtM_Title, Format("Upgrade to Level {0}, Instantly Receive the Following Rewards", level));
    // Many slider positions can end on the same level. The list of awards is rebuilt only when the
    // level differs from the last one shown, and the exchange stores the new level in the same
    // step.
    if (std::exchange(_currentShowLevel, level) != level)
        CreateDefaultItemList(Paid().GetAwardListByFundIdAndStep_Permit(_fundId, level), m_AwardItemList, true);
}

void UIPermitPurchaseLevelForm::Btn_ReduceEvent() {
    m_Slider->SetValue(m_Slider->Value() - 1);
}

void UIPermitPurchaseLevelForm::Btn_AddEvent() {
    m_Slider->SetValue(m_Slider->Value() + 1);
}

void UIPermitPurchaseLevelForm::Btn_MaxEvent() {
    m_Slider->SetValue(m_Slider->MaxValue());
}

void UIPermitPurchaseLevelForm::Btn_SubmitEvent() {
    // A player who can't pay is sent to the store, and this dialog closes behind it.
    if (!_isEnoughBuy) {
        ui::UIExtension::OpenUI(EUIFormId::UIStoreForm);
        return Close();
    }
    // Zero notches cost nothing and so pass the check above, which is why they are stopped here.
    if (Units() == 0) return OpenTips(framework::JoinWords("Purchase Quantity Cannot Be", 0));
    const auto bought = [this] {
        // The pass form may no longer be open by the time the answer comes, so it is looked up
        // then and skipped if absent.
        if (auto* passes = ui::UIExtension::GetUI<UIPermitForm>(EUIFormId::UIPermitForm)) passes->RefreshContent();
        Close();
    };
    // The request carries the number of notches, not the experience: 3 is sent for 300.
    Api().purchase_permit_exp(_fundId, Units(), {this, bought});
}

void UIPermitPurchaseLevelForm::Btn_CloseEvent() {
    Close();
}

} // namespace screens
