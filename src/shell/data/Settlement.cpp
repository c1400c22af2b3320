#include "config/content/ProgressTables.h"
#include "playerdata/progress/ChapterChallengeServerData.h"
#include "server/commands/WebApi.h"
#include "shell/data/DataUtil.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/registry/CustomGameEntry.h"
#include "ui/UIExtension.h"
#include "ui/params/AwardData.h"

namespace shell::DataUtil {
namespace {

// A finished run waits for its result before it leaves, but a result may never come: a refusal is final, and a reply
// that could not be read is not asked for again. So a failure offers the way back to the hall. A result that a
// compensation brings later takes the offer's place, or shows its awards in the hall.
struct SettlementOutcome : std::enable_shared_from_this<SettlementOutcome> {
    base::Action<> leave;
    bool arrived = false;
    bool offered = false;

    void Failed() {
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
        arrived = true;
        if (std::exchange(offered, false)) ui::UIExtension::CloseUI(ui::EUIFormId::UIDialogForm);
    }
};

} // namespace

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

    const auto failed = [onFailed, outcome] {
        onFailed();
        outcome->Failed();
    };
    if (challenge) {
        api.challenge_succeed(
            isWin, challenge->Id, killMonster, killWarden, killBoss,
            [outcome] {
                outcome->Arrived();
                outcome->leave();
                server::Block<Challenges>().NeedJumpToChapterChallenge = true;
            },
            failed);
    } else {
        api.chapter_statement(
            chapter, std::max(0, distance), isWin, killMonster, killWarden, killBoss, money,
            [outcome, isWin](const base::Json& awards) {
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
