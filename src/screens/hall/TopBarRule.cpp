/*
 * A table from full-screen form to top bar contents, filled once in the constructor. The user of
 * TopBarRuleConfig sets RuleType to the form in front and then asks Rule() for what to show.
 */
#include "screens/hall/TopBarRule.h"

#include "shell/constants/EAllianceParamsId.h"
#include "startup/runtime/Logger.h"

namespace screens {
namespace {

// The energy id here has to be the one of EResourceId::Energy, since ResItem compares with that to
// show the maximum and the countdown.
constexpr int kMoney = 10001, kJade = 10002, kEnergy = 10003, kTalentToken = 10005;
constexpr int kClubContribution = static_cast<int>(shell::EAllianceParamsId::AllianceContribution);
constexpr int kClubSpell = static_cast<int>(shell::EAllianceParamsId::AllianceSpell);
constexpr int kBladeEssence = 11016, kSilverKey = 11018, kGoldenKey = 11019;

// U is the player block, B the bottom bar; M, J and E are money, jade and energy.
// clang-format off
TopBarRule GetNone()          { return {}; }
// The values follow the order of TopBarRule's fields: player block, bottom bar, counters.
// GetB_WithM_J_E, for one, gives false, true and three counters: no player block, but the tab bar.
TopBarRule GetU_B_WithM_J_E() { return {true, true, {kMoney, kJade, kEnergy}}; }
TopBarRule GetB_WithM_J_E()   { return {false, true, {kMoney, kJade, kEnergy}}; }
TopBarRule GetWithM_J_E()     { return {false, false, {kMoney, kJade, kEnergy}}; }
TopBarRule GetWithM_J()       { return {false, false, {kMoney, kJade}}; }
TopBarRule GetAllianceStore() { return {false, false, {kMoney, kJade, kClubSpell, kClubContribution}}; }
TopBarRule GetTalent()        { return {false, false, {kBladeEssence, kTalentToken}}; }
TopBarRule GetStore()         { return {false, true, {kJade, kSilverKey, kGoldenKey}}; }
// clang-format on

} // namespace

TopBarRuleConfig::TopBarRuleConfig() {
    using enum ui::EUIFormId;
    // Not the same as leaving these forms out: an unlisted form gets the full bar, so one that
    // wants an empty bar must be listed here.
    Add(GetNone(), {UIElfSkinForm, UILoginForm, UIBattleStoreBagForm});
    // The same rule as the fallback in Rule().
    Add(GetU_B_WithM_J_E(), {UIMainBattleForm});
    Add(GetWithM_J_E(), {UIChapterChallengeForm, UICanteenForm, UIAllianceBaseForm, UIAllianceBossForm,
                         UIAllianceDonateForm, UIAllianceStoreForm, UIElfWeaponInfoForm, UIHeroMainForm, UIHeroForm});
    Add(GetAllianceStore(), {UIAllianceForm});
    Add(GetWithM_J(), {UIBatchDecomposeForm, UIEquipmentMadeForm, UIFundForm, UIGiftPackForm, UIMonthlyCardForm,
                       UIPermitForm, UIServiceOpeningActivityForm, UILottoWeaponForm});
    Add(GetB_WithM_J_E(), {UICharacterForm, UIElfForm, UIMapForm});
    Add(GetTalent(), {UIBigSwordForm});
    Add(GetStore(), {UIStoreForm});
}

// Each form may be listed once. For a second listing emplace keeps the first rule, ignores the new
// one and the error is logged.
void TopBarRuleConfig::Add(const TopBarRule& rule, std::initializer_list<ui::EUIFormId> forms) {
    for (const ui::EUIFormId form : forms)
        if (!_ResData.emplace(form, rule).second) startup::Logger::Error("规则配置重复：" + base::EnumName(form));
}

// Returned by value, so a later change of RuleType does not alter a rule already fetched.
TopBarRule TopBarRuleConfig::Rule() const {
    const auto found = _ResData.find(RuleType);
    return found == _ResData.end() ? GetU_B_WithM_J_E() : found->second;
}

} // namespace screens
