#include "base/Bytes.h"
#include "config/content/ProgressTables.h"
#include "playerdata/progress/ChapterChallengeServerData.h"
#include "server/commands/WebApi.h"
#include "server/records/BaseServerData.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"
#include "shell/data/DataUtil.h"
#include "shell/data/KeptResults.h"
#include "shell/managers/LoginManager.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"
#include "ui/params/AwardData.h"

#include <chrono>
#include <set>

namespace shell::DataUtil {
namespace {

using startup::Logger;

// The wait for a run's result, beside the others that the player may wait for.
constexpr std::string_view kResultWait = "result";

// The server never had the command that a compensation asks after.
constexpr int kCodeRequestLost = 1003;
// The server failed at the command, and undid whatever it had done of it.
constexpr int kCodeServerFault = 1004;
// The run is over already: a result that the server has counted, or one of a run it never started.
constexpr int kCodeNoRun = 1102;

constexpr auto kKeptWords = "The server has not answered yet. The result of this run is kept, and it counts as soon as "
                            "the server takes it.";
constexpr auto kRefusedWords = "The server did not take the result of this run.";
// A trial's result that is not a first win is not kept: what it brings, it would count twice if sent again.
constexpr auto kUnansweredWords = "The server has not answered for the result of this run.";

// The line's own word that a command was lost, a transport error or the notice that its outcome is asked for again:
// the server's answer, or the give-up of the replies, follows.
bool LostOnTheWay(const base::Json& reply) {
    return reply.is_string() || reply.is_null();
}

// Whether the server answered for the result, whatever it said. Some refusals say nothing of it: a compensation that
// finds no such command, a login that the server no longer knows and so ran nothing under, and a fault of the server's
// own, which undid the command.
bool Answered(const base::Json& reply) {
    if (!base::FindMember(reply, "status")) return false;
    if (const base::Json& code = base::Member(reply, "code"); code == "error_88" || code == "error_373") return false;
    const int code = server::ResultCode(reply);
    return code != kCodeRequestLost && code != kCodeServerFault;
}

// A finished run waits for its result before it leaves, but the answer may be long in coming, or a refusal. So a
// failure offers the way back to the hall, and says whether the result is kept. A result that a compensation brings
// later takes the offer's place, or shows its awards in the hall.
struct SettlementOutcome : std::enable_shared_from_this<SettlementOutcome> {
    base::Action<> leave;
    bool waiting = true;
    bool arrived = false;
    bool offered = false;

    void StopWaiting() {
        if (std::exchange(waiting, false)) ui::UIExtension::ReleaseWaitSign(kResultWait);
    }
    enum class Outcome { Kept, Unanswered, Refused };
    void Failed(Outcome outcome) {
        StopWaiting();
        if (arrived || offered) return;
        offered = true;
        const auto accept = [self = shared_from_this()](const base::Any&) {
            self->offered = false;
            self->leave();
        };
        const char* words = outcome == Outcome::Kept         ? kKeptWords
                            : outcome == Outcome::Unanswered ? kUnansweredWords
                                                             : kRefusedWords;
        ui::UIExtension::OpenCommonDialog(words, accept, {}, false, 0, {}, true, false, "Back to the hall", {}, {},
                                          false);
    }
    void Arrived() {
        StopWaiting();
        arrived = true;
        if (std::exchange(offered, false)) ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
    }
};

// The kept results sent under the current login, which are sent once a login.
struct Resent {
    std::string token;
    std::set<std::string> runs;
};

void Forget(const KeptResult& result) {
    try {
        KeptResults::OfThisGame().Forget(result.area, result.player, result.run);
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("A run's result that the server has answered for stays kept: {}", error.what()));
    }
}

// A word of a kept result, which is sent as the login ends: on the way to the hall it goes up over the hall, whose
// forms close as it opens.
void TellInTheHall(const std::string& words) {
    const BusinessProcedureBase* now = BusinessProcedureBase::Current();
    if (now && now->WatchesTriggers()) return ui::UIExtension::OpenTips(words);
    ui::UIExtension::OpenTipsOverTheNextScreen(words);
}

// What a kept result brought, shown in the hall once it is there.
void ShowCounted(const KeptResult& result, const base::Json& awards) {
    if (ParseAwardData(awards).empty()) return TellInTheHall("The result of your last run has counted.");
    OpenUIAwardInHall(awards, result.won ? ui::ETitleType::Win : ui::ETitleType::Lose);
}

// The server takes a run's mark once: a result that it has counted already is refused with what the run brought, which
// is its answer all the same. One that the server says it never had is sent once more at once, while the server still
// waits for the run's end: left for the next login, a run started meanwhile would take its place there.
void SendChapterResult(const KeptResult& result, server::Reply counted, server::Reply fail, bool again = true) {
    const auto refused = [result, counted, fail, again](const base::Json& reply) {
        const int code = server::ResultCode(reply);
        if (code == kCodeNoRun && base::FindMember(reply, "data")) return counted(base::Member(reply, "data"));
        if (code == kCodeRequestLost && again) return SendChapterResult(result, counted, fail, false);
        fail(reply);
    };
    base::Deref(CustomGameEntry::WebApi())
        .chapter_statement(result.chapter, std::max(0, result.distance), result.won, result.kill_monster,
                           result.kill_warden, result.kill_boss, result.money, result.run, counted, refused);
}

// `heard` is called at the first outcome that is more than a loss on the way.
void Resend(const KeptResult& result, const base::Action<>& heard) {
    using Challenges = playerdata::ChapterChallengeServerData;
    if (result.challenge) {
        // A trial's win only is kept, and sent again only if the server does not hold it: what else a trial's result
        // brings, it would count twice.
        if (server::Block<Challenges>().IsChallengeFinished(result.challenge)) {
            Forget(result);
            return heard();
        }
        return base::Deref(CustomGameEntry::WebApi())
            .challenge_succeed(
                true, result.challenge, result.kill_monster, result.kill_warden, result.kill_boss,
                [result, heard] {
                    heard();
                    Forget(result);
                    TellInTheHall("The trial that you won has counted.");
                },
                [result, heard](const base::Json& reply) {
                    if (LostOnTheWay(reply)) return;
                    heard();
                    if (Answered(reply)) Forget(result);
                });
    }
    SendChapterResult(
        result,
        [result, heard](const base::Json& awards) {
            heard();
            Forget(result);
            ShowCounted(result, awards);
        },
        [result, heard](const base::Json& reply) {
            if (LostOnTheWay(reply)) return;
            heard();
            if (!Answered(reply)) return;
            Forget(result);
            if (server::ResultCode(reply) != kCodeNoRun) Util::ToastByCode(server::ResultCode(reply), true);
        });
}

KeptResult ResultOfThisRun() {
    KeptResult result;
    result.run = base::ToHex(base::SecureRandomBytes(12));
    result.area = server::Player().area;
    result.player = server::Player().id;
    result.account = CustomGameEntry::LoginManager()->uuid;
    result.ended =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return result;
}

// Logged if it cannot be kept: the result is sent all the same.
void Keep(const KeptResult& result) {
    try {
        KeptResults::OfThisGame().Keep(result);
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("The result of this run cannot be kept on the device: {}", error.what()));
    }
}

} // namespace

void SendUnsentResult(base::Action<> heard) {
    // Another player, or the same one on another server, has runs of their own.
    const int area = server::Player().area;
    const int player = server::Player().id;
    Resent& resent = base::Static<Resent>();
    if (const std::string& token = CustomGameEntry::LoginManager()->Token; resent.token != token) resent = {token};
    std::vector<KeptResult> due = KeptResults::OfThisGame().Of(area, player);
    std::erase_if(due, [&](const KeptResult& result) { return !resent.runs.insert(result.run).second; });
    if (due.empty()) return heard();
    // Each result is heard of once, however often its command reports.
    const auto unheard = std::make_shared<std::set<std::string>>();
    for (const KeptResult& result : due)
        unheard->insert(result.run);
    for (const KeptResult& result : due)
        Resend(result, [unheard, heard, run = result.run] {
            if (unheard->erase(run) != 0 && unheard->empty()) heard();
        });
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

    KeptResult result = ResultOfThisRun();
    result.chapter = chapter;
    result.distance = std::max(0, distance);
    result.won = isWin;
    result.kill_monster = killMonster;
    result.kill_warden = killWarden;
    result.kill_boss = killBoss;
    result.money = money;
    const bool kept = !challenge || (isWin && !server::Block<Challenges>().IsChallengeFinished(challenge->Id));
    const auto failed = [onFailed, outcome, result, kept, challenge](const base::Json& reply) {
        // An answer is final, whatever it says; a result that was lost on the way stays kept.
        const bool answered = Answered(reply);
        if (answered) {
            Forget(result);
            // A trial's refusal is told by the transport as it comes, a chapter's, whose command it does not tell,
            // here.
            if (!challenge) Util::ToastByCode(server::ResultCode(reply), true);
        }
        onFailed();
        using Outcome = SettlementOutcome::Outcome;
        outcome->Failed(answered ? Outcome::Refused : kept ? Outcome::Kept : Outcome::Unanswered);
    };
    // The run has ended and waits for its result: the track is gone and the controls would do nothing.
    ui::UIExtension::HoldWaitSign(kResultWait, "Sending the result of the run…");
    if (challenge) {
        // Only a first win is kept: what else a trial's result brings, it would count twice if sent again.
        result.challenge = challenge->Id;
        if (kept) Keep(result);
        api.challenge_succeed(
            isWin, result.challenge, killMonster, killWarden, killBoss,
            [outcome, result] {
                Forget(result);
                outcome->Arrived();
                outcome->leave();
                server::Block<Challenges>().NeedJumpToChapterChallenge = true;
            },
            failed);
    } else {
        // Kept until the server answers for it, through lost replies, logins and restarts.
        Keep(result);
        SendChapterResult(
            result,
            [outcome, result](const base::Json& awards) {
                Forget(result);
                outcome->Arrived();
                // Closing the popup leaves the battle, and a run that earned nothing has no popup.
                const base::Action<>& leave = outcome->leave;
                if (!OpenUIAward(awards, leave, result.won ? ui::ETitleType::Win : ui::ETitleType::Lose)) leave();
            },
            failed);
    }
    server::Block<Challenges>().SetSelectChapterChallenge(nullptr);
}

} // namespace shell::DataUtil
