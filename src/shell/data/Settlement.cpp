#include "config/content/ProgressTables.h"
#include "playerdata/progress/ChapterChallengeServerData.h"
#include "server/commands/WebApi.h"
#include "shell/data/DataUtil.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/registry/CustomGameEntry.h"
#include "ui/params/AwardData.h"

namespace shell::DataUtil {

base::Action<> LeaveBattleAction() {
    BusinessProcedureBase* battle = BusinessProcedureBase::Current();
    if (!battle) return {};
    return {battle->Visit(), [battle] { battle->ChangeSceneTrigger = true; }};
}

void OpenUIBattleResult(int chapter, int distance, bool isWin, int killMonster, int killWarden, int killBoss, int money,
                        const config::ChapterChallengeConfig* challenge, base::Action<> onFailed) {
    using Challenges = playerdata::ChapterChallengeServerData;
    server::WebApi& api = base::Deref(CustomGameEntry::WebApi());
    const base::Action<> leave = LeaveBattleAction();

    const auto failed = [onFailed] { onFailed(); };
    if (challenge) {
        api.challenge_succeed(
            isWin, challenge->Id, killMonster, killWarden, killBoss,
            [leave] {
                leave();
                server::Block<Challenges>().NeedJumpToChapterChallenge = true;
            },
            failed);
    } else {
        api.chapter_statement(
            chapter, std::max(0, distance), isWin, killMonster, killWarden, killBoss, money,
            [leave, isWin](const base::Json& awards) {
                // Closing the popup leaves the battle, and a run that earned nothing has no popup.
                if (!OpenUIAward(awards, leave, isWin ? ui::ETitleType::Win : ui::ETitleType::Lose)) leave();
            },
            failed);
    }
    server::Block<Challenges>().SetSelectChapterChallenge(nullptr);
}

} // namespace shell::DataUtil
