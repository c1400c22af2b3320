/*
 * Takes the player from a cleared screen through the login form to the hall or the tutorial. The
 * login event only sets IsLogin; the next OnUpdate consumes it, sends results still unsent and
 * branches on whether the user is still in the guide. The way to the tutorial is a chain of set-up
 * check, chapter_start request and EnterTutorial, and a failure along it becomes an offer in
 * m_retry. The callbacks in Destinations must be set before a login can lead anywhere.
 */
#include "shell/procedures/ProcedureLogin.h"

#include "battle/rules/flow/StageSetup.h"
#include "framework/ui/UIComponent.h"
#include "platform/analytics/StatisticsManager.h"
#include "platform/sdk/SDKManager.h"
#include "server/commands/WebApi.h"
#include "server/records/BaseServerData.h"
#include "server/routing/MainServerData.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "startup/launch/UIInitRootForm.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerComponent.h"
#include "ui/UIExtension.h"

namespace shell {
namespace {

using startup::GameEntry;
using startup::Logger;
using startup::EventName::EVENT_LOGIN_SUCC;

// The server refuses to start a run, but it is played all the same.
constexpr int kCodeRunAnyway = 69;

} // namespace

bool RunsDespite(const base::Json& refusal) {
    // A reply that is no JSON object is logged but still goes on to the code test; only the code
    // 69 gives true.
    if (!refusal.is_object()) Logger::Error("chapter_start response is null");
    if (server::ResultCode(refusal) != kCodeRunAnyway) return false;
    Logger::Error("chapter_start response code is 69");
    return true;
}

ProcedureLogin::Destinations& ProcedureLogin::Destinations::Get() {
    return base::Static<Destinations>();
}

void ProcedureLogin::OnEnter(ProcedureFsm& procedureOwner) {
    BusinessProcedureBase::OnEnter(procedureOwner);
    // OnLeave unregisters with the same pair of object and method, so the two must be changed
    // together.
    GameEntry::Messenger()->RegisterEvent(EVENT_LOGIN_SUCC, {this, &ProcedureLogin::LoginSuccess});
    GameEntry::UI()->CloseAllLoadedUIForms();
    GameEntry::UI()->CloseAllLoadingUIForms();
    // What waited its turn was of the screen that has gone.
    ui::UIExtension::DropWaitingToasts();
    UnloadAllResources(false);

    CustomGameEntry::Get<platform::StatisticsManager>()->Init();
    CustomGameEntry::SDKManager()->SDK()->SetSafeArea();
    ui::UIExtension::OpenUI(ui::EUIFormId::UILoginForm);
    if (const std::string notice = CustomGameEntry::LoginManager()->TakeNotice(); !notice.empty())
        ui::UIExtension::OpenNotice(notice);
    ui::UIExtension::TellOfPacksSetAside();
}

void ProcedureLogin::OnUpdate(ProcedureFsm& procedureOwner, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // Updated before the login flag is tested, because an offer is made after that flag has been
    // consumed. Placed below the return, it would never be shown.
    m_retry.Update();
    // Taking the flag makes one login lead to one pass; left set, it would send the results again
    // in each update.
    if (!std::exchange(IsLogin, false)) return;
    if (!server::Block<server::MainServerData>().IsGuideUser()) {
        // No callback is given here, so the hall is entered without waiting for the answer.
        DataUtil::SendUnsentResult();
        return EnterHall();
    }

    base::Deref(startup::UIInitRootForm::Instance()).OnOpenLoadingForm(false);
    // A run of the tutorial whose result was lost counts first, and may have taken the player past it.
    DataUtil::SendUnsentResult({Visit(), this, &ProcedureLogin::AfterTheKeptResults});
}

void ProcedureLogin::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) {
    BusinessProcedureBase::OnLeave(procedureOwner, isShutdown);
    if (isShutdown) return;
    GameEntry::Messenger()->UnRegisterEvent(EVENT_LOGIN_SUCC, {this, &ProcedureLogin::LoginSuccess});
    // An offer that outlived the login could start the tutorial from within another procedure.
    m_retry.Withdraw();
}

base::Any ProcedureLogin::LoginSuccess(const base::Any& sender) {
    IsLogin = true;
    ApplyCode();
    return sender;
}

void ProcedureLogin::ApplyCode() {
    CustomGameEntry::SDKManager()->SDK()->ApplyInviteCode();
}

void ProcedureLogin::AfterTheKeptResults() {
    // The block is asked again instead of passing on the earlier answer, which the sent results
    // may have changed.
    if (server::Block<server::MainServerData>().IsGuideUser()) return StartTutorial();
    EnterHall();
}

void ProcedureLogin::EnterHall() {
    CustomGameEntry::SDKManager()->SDK()->CheckKeptOrders();
    // This can be reached from a server callback, which brings no procedure owner, so the stored
    // one is used.
    Destinations::Get().hall(*m_ProcedureOwner);
}

void ProcedureLogin::StartTutorial() {
    StartTutorialIfItCanBeSetUp(Visit());
}

base::Task<> ProcedureLogin::StartTutorialIfItCanBeSetUp(base::Owner /*visit*/) {
    battle::BattleInterfaceData request;
    request.SetMainline(battle::kTutorialChapter);
    // The second question is put only if the first was answered no, as the game may meanwhile have
    // gone back to tables that work. No then yes goes on to the server; no twice ends in the offer
    // to try again.
    if (!co_await battle::StageSetup::CanSetUp(request) && !co_await battle::StageSetup::CanSetUp(request))
        co_return m_retry.Offer("Your first run could not be started.",
                                {Visit(), this, &ProcedureLogin::StartTutorial});
    CustomGameEntry::WebApi()->chapter_start({Visit(), this, &ProcedureLogin::EnterTutorial},
                                             {Visit(), this, &ProcedureLogin::OnTutorialRefused});
}

void ProcedureLogin::OnTutorialRefused(const base::Json& reply) {
    // Code 69 joins the path of a successful start. Any other refusal offers a retry that begins
    // again at the set-up check, not at the request.
    if (RunsDespite(reply)) return EnterTutorial();
    m_retry.Offer("Your first run could not be started. Please check your connection.",
                  {Visit(), this, &ProcedureLogin::StartTutorial});
}

void ProcedureLogin::EnterTutorial() {
    Destinations::Get().tutorial(*m_ProcedureOwner);
}

} // namespace shell
