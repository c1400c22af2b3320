#include "config/content/ProgressTables.h"
#include "playerdata/progress/ChapterChallengeServerData.h"
#include "server/commands/WebApi.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"
#include "shell/data/DataUtil.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/registry/CustomGameEntry.h"
#include "ui/UIExtension.h"
#include "ui/params/AwardData.h"

namespace shell::DataUtil {
namespace {

// The wait for a run's result, beside the others that the player may wait for.
constexpr std::string_view kResultWait = "result";

// A finished run waits for its result before it leaves, but a result may never come: a refusal is final, and a reply
// that could not be read is not asked for again. So a failure offers the way back to the hall. A result that a
// compensation brings later takes the offer's place, or shows its awards in the hall.
struct SettlementOutcome : std::enable_shared_from_this<SettlementOutcome> {
    base::Action<> leave;
    bool waiting = true;
    bool arrived = false;
    bool offered = false;

    void StopWaiting() {
        if (std::exchange(waiting, false)) ui::UIExtension::ReleaseWaitSign(kResultWait);
    }
    void Failed() {
        StopWaiting();
        if (arrived) return;
        offered = true;
        const auto accept = [self = shared_from_this()](const base::Any&) {
            self->offered = false;
            self->leave();
        };
        ui::UIExtension::OpenCommonDialog("The result of this run did not arrive.", accept, {}, false, 0, {}, true,
                                          false, "Back to the hall", {}, {}, false);
    }
    void Arrived() {
        StopWaiting();
        arrived = true;
        if (std::exchange(offered, false)) ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
    }
};

// The last run's result, while it has not arrived, and whose run it was.
struct UnsentResult {
    base::Action<> send;
    int player = 0;
    int area = 0;

    void Keep(base::Action<> again) {
        send = std::move(again);
        player = server::Player().id;
        area = server::Player().area;
    }
};

} // namespace

void SendUnsentResult() {
    // Another player, or the same one on another server, has runs of their own.
    UnsentResult& unsent = base::Static<UnsentResult>();
    if (unsent.player != server::Player().id || unsent.area != server::Player().area) return;
    if (const base::Action<> send = std::exchange(unsent.send, {})) send();
}

base::Action<> LeaveBattleAction() {
    BusinessProcedureBase* battle = BusinessProcedureBase::Current();
    if (!battle) return {};
    return {battle->Visit(), [battle] { battle->ChangeSceneTrigger = true; }};
}

void OpenUIBattleResult(int chapter, int distance, bool isWin, int killMonster, int killWarden, int killBoss, int money,
                        const config::ChapterChallengeConfig* challenge, base::Action<> onFailed) {
    using Challenges = playerdata::ChapterChallengeServerData;
    server::WebApi& api = base::Deref(CustomGameEntry::WebApi());
    const auto outcome = std::make_shared<SettlementOutcome>();
    outcome->leave = LeaveBattleAction();

    const auto failed = [onFailed, outcome](const base::Json& reply) {
        // A refusal is the server's answer, and final; only a result that was lost on the way is sent again.
        if (base::FindMember(reply, "status")) base::Static<UnsentResult>().send = {};
        onFailed();
        outcome->Failed();
    };
    // The run has ended and waits for its result: the track is gone and the controls would do nothing.
    ui::UIExtension::HoldWaitSign(kResultWait, "Sending the result of the run…");
    if (challenge) {
        // A first win is kept until it arrives, for the login after a lost connection, and sent then only if the
        // server does not hold it already; what else a trial's result brings, it would count twice.
        const int id = challenge->Id;
        base::Static<UnsentResult>().send = {};
        if (isWin && !server::Block<Challenges>().IsChallengeFinished(id))
            base::Static<UnsentResult>().Keep([=] {
                if (!server::Block<Challenges>().IsChallengeFinished(id))
                    base::Deref(CustomGameEntry::WebApi())
                        .challenge_succeed(true, id, killMonster, killWarden, killBoss);
            });
        api.challenge_succeed(
            isWin, id, killMonster, killWarden, killBoss,
            [outcome] {
                base::Static<UnsentResult>().send = {};
                outcome->Arrived();
                outcome->leave();
                server::Block<Challenges>().NeedJumpToChapterChallenge = true;
            },
            failed);
    } else {
        // Kept until the result arrives, for the login after a lost connection.
        base::Static<UnsentResult>().Keep([=] {
            base::Deref(CustomGameEntry::WebApi())
                .chapter_statement(chapter, std::max(0, distance), isWin, killMonster, killWarden, killBoss, money,
                                   [](const base::Json& awards) { OpenUIAward(awards); });
        });
        api.chapter_statement(
            chapter, std::max(0, distance), isWin, killMonster, killWarden, killBoss, money,
            [outcome, isWin](const base::Json& awards) {
                base::Static<UnsentResult>().send = {};
                outcome->Arrived();
                // Closing the popup leaves the battle, and a run that earned nothing has no popup.
                const base::Action<>& leave = outcome->leave;
                if (!OpenUIAward(awards, leave, isWin ? ui::ETitleType::Win : ui::ETitleType::Lose)) leave();
            },
            failed);
    }
    server::Block<Challenges>().SetSelectChapterChallenge(nullptr);
}

} // namespace shell::DataUtil
