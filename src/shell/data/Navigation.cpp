/*
 * Decides whether a badge shows and where a button or a shortage leads. A feature's form opens
 * once its table row exists, its condition is reached and its status is Unlock; short of that the
 * player gets a tip, the hall or nothing. Badges ask for the same status, so a feature still
 * waiting for its banner shows no red dot. The one thing remembered between calls is the donation
 * jump, which the club screens supply and OpenSourceOf runs.
 */
#include "base/Context.h"
#include "base/Text.h"
#include "config/content/ItemTables.h"
#include "config/global/FunctionTables.h"
#include "config/loading/GameTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIForm.h"
#include "server/reddot/FunctionShowManager.h"
#include "server/reddot/RedDotManager.h"
#include "server/routing/MainSceneData.h"
#include "shell/constants/EAllianceParamsId.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"
#include "ui/UIExtension.h"
#include "ui/form/UIBaseForm.h"
#include "ui/params/EStoreSkipType.h"
#include "ui/widgets/RedDotItem.h"

namespace shell::DataUtil {
namespace {

using server::FunctionShowManager;
using ui::EUIFormId;
using ui::UIExtension::OpenTips;
using ui::UIExtension::OpenUI;

// One shared instance, reached through base::Static, links SetJumpToAllianceDonate with
// OpenSourceOf, so that this code need not know the club screens. Setting a new action replaces
// the former one.
struct Jumps {
    base::Action<> toAllianceDonate;
};

template <class Kind>
bool ShowBadge(Kind kind, engine::Node* badge) {
    if (!badge) return false;
    // The lock is tested first, so the red dot of a locked feature is not even computed. The badge
    // is set either way, which also hides one shown earlier.
    const bool shown = CheckFunctionShow(badge) && CheckRedDot(kind);
    badge->SetActive(shown);
    return shown;
}

// Closes whatever covers the hall, so that a banner waiting for it can come, and answers the hall's serial id.
int ShowHall() {
    // Away from the hall, as in a run, what is open stays.
    if (ui::UIExtension::HasUIForm(EUIFormId::UIMainBattleForm))
        for (const ui::EUIGroupName group : {ui::EUIGroupName::PopUI, ui::EUIGroupName::Dialog})
            for (framework::UIForm* form : ui::UIExtension::GetAllUIFormsByGroupName(group))
                ui::UIExtension::CloseUIForm(dynamic_cast<ui::UIBaseForm*>(form->Logic()));
    // A screen over the hall gives way to it; a hall that is not open at all opens.
    if (const int opening = OpenUI(EUIFormId::UIMainBattleForm)) return opening;
    // Reached when OpenUI answered 0; a hall that is already open then supplies its own serial id,
    // and 0 remains if there is none.
    const ui::UIBaseForm* hall = ui::UIExtension::GetUI(EUIFormId::UIMainBattleForm);
    return hall && hall->GetUIForm() ? hall->GetUIForm()->SerialId() : 0;
}

} // namespace

// To be called after login, since before it there is no manager to ask.
bool CheckRedDot(server::ERedDotSingleType type) {
    return GetRedDotManager()->CheckRedDot(type);
}

bool CheckRedDot(server::ERedDotBundleType type) {
    return GetRedDotManager()->CheckRedDot(type);
}

bool CheckRedDot(server::ERedDotSingleType type, engine::Node* badge) {
    return ShowBadge(type, badge);
}

bool CheckRedDot(server::ERedDotBundleType type, engine::Node* badge) {
    return ShowBadge(type, badge);
}

bool CheckFunctionShow(const engine::Node* badge) {
    const auto* item = badge ? badge->GetComponentInParent<ui::RedDotItem>(true) : nullptr;
    // A badge outside any RedDotItem, or in one tied to no feature, has nothing that could lock
    // it.
    if (!item || item->m_FunctionShowFunc == decltype(item->m_FunctionShowFunc)::None) return true;
    const config::FunctionShowConfig* row =
        config::Tb().TbFunctionShow->GetOrDefault(Util::GetDescription(item->m_FunctionShowFunc));
    // A feature without a table row counts as unlocked; otherwise reaching the condition is not
    // enough, and the status must be Unlock.
    return !row || server::Hall().FunctionShowManager().ShownStatus(row->Func) == server::EFunctionShowStatus::Unlock;
}

bool OpenSourceOf(int itemId) {
    switch (itemId) {
    case static_cast<int>(EResourceId::Money):
        OpenUI(EUIFormId::UIStoreForm, ui::FormData(ui::EStoreSkipType::Money));
        break;
    case static_cast<int>(EResourceId::Jade):
        OpenUI(EUIFormId::UIStoreForm, ui::FormData(ui::EStoreSkipType::Jade));
        break;
    case static_cast<int>(EResourceId::Energy): OpenUI(EUIFormId::UIStrengthStoreForm); break;
    case static_cast<int>(EAllianceParamsId::AllianceContribution):
    case static_cast<int>(EAllianceParamsId::AllianceSpell):
        OpenUI(EUIFormId::UIAllianceForm);
        // Must follow the opening of the form: the action turns a club screen that is already
        // open, and would find none if it ran first.
        base::Static<Jumps>().toAllianceDonate();
        break;
    default: return false;
    }
    return true;
}

void SkipUI(int itemId) {
    // The answer is ignored on purpose of the tip below, which appears whether or not a form was
    // opened.
    OpenSourceOf(itemId);
    const config::ItemConfig* row = config::Tb().TbItem->GetOrDefault(itemId);
    OpenTips(row ? framework::JoinWords(row->Name, "Insufficient!") : "Insufficient resources");
}

void SetJumpToAllianceDonate(base::Action<> jump) {
    base::Static<Jumps>().toAllianceDonate = std::move(jump);
}

int OpenUIByFunction(std::string_view functionName, std::shared_ptr<ui::UIFormData> formData) {
    const config::FunctionShowConfig* row = config::Tb().TbFunctionShow->GetOrDefault(functionName);
    // An unknown feature answers 0 without a tip, unlike a locked one.
    if (!row || row->Func.empty()) return 0;
    if (!FunctionShowManager::CheckIsReachCondition(*row)) {
        OpenTips(row->UnlockCondition);
        return 0;
    }
    // Open, but not yet announced: the way leads to the hall, where the banner waits, as the feature's buttons do.
    if (server::Hall().FunctionShowManager().ShownStatus(row->Func) != server::EFunctionShowStatus::Unlock)
        return ShowHall();
    std::optional<EUIFormId> form = base::ParseEnum<EUIFormId>(row->PrefabUrl);
    // PrefabUrl holds either the name of a form or its number. "UIStoreForm" is found by name; a
    // text that parses as an integer is cast to the id, and this takes precedence over the name. A
    // text that is neither opens nothing and answers 0.
    if (const std::optional<int> number = base::ParseInt(row->PrefabUrl)) form = static_cast<EUIFormId>(*number);
    return form ? OpenUI(*form, std::move(formData)) : 0;
}

} // namespace shell::DataUtil
