/*
 * Shows the club boss with today's damage and attempts, and starts a fight or a sweep. Refresh
 * draws the whole page from the boss's config row, the club's server data and the red dots; it
 * runs on opening and again after a sweep. A fight is not run here: the page fills in the battle
 * request and raises a flag on the current procedure.
 */
#include "screens/social/club/UIAllianceBossForm.h"

#include "battle/rules/data/BattleInterfaceData.h"
#include "config/content/EnemyTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/Slider.h"
#include "screens/social/SocialUtil.h"
#include "screens/social/club/ClubState.h"
#include "server/commands/WebApi.h"
#include "server/reddot/RedDotTypes.h"
#include "shell/data/DataUtil.h"
#include "shell/procedures/BusinessProcedureBase.h"
#include "shell/util/Util.h"
#include "startup/util/StringUtils.h"
#include "ui/Controls.h"
#include "ui/item/Creator.h"

namespace screens {

using namespace social;
namespace UIExtension = ui::UIExtension;

namespace {

int AttemptsUsed() {
    const auto standing = OwnStanding();
    // Without a standing no attempt counts as used, so AttemptsLeft gives the full daily number.
    return standing ? standing->boss_times : 0;
}

int AttemptsLeft() {
    return Basic(BasicName::ALLIANCE_BOSS_TIMES) - AttemptsUsed();
}

} // namespace

void UIAllianceBossForm::OnOpen(const base::Any& userData) {
    TabPage::OnOpen(userData);
    Refresh();
}

void UIAllianceBossForm::Refresh() {
    const config::EnemyConfig* boss = config::Tb().TbEnemy->GetOrDefault(Basic(BasicName::ALLIANCE_BOSS_ENEMY_ID));
    const std::string awards = config::Tb().TbBasic->GetStringValue(BasicName::ALLIANCE_BOSS_BASE_AWARD).value_or("");
    // Leaves before any control is touched, so a missing boss or award entry keeps the page as it
    // stood.
    if (!boss || awards.empty()) return;

    const int total = ClubData().GetTotalBossDamage();
    const int life = base::ToInt(base::ValueOr(boss->AttributeDict, "life"));
    // Damage may go past the boss's life, and the bar must not go below empty: 120 damage against
    // 100 life leaves 0, not -20.
    const int left = total < life ? life - total : 0;
    ui::SetText(m_TxtM_FightCount, base::Format("Today's remaining challenge attempts: {0}", AttemptsLeft()));
    ui::SetText(m_TxtM_damage, ClubData().GetPrivateBossDamage());
    ui::SetText(m_TxtM_totaldamage, total);
    ui::SetText(m_TxtM_BossHp, base::Format("{0}/{1}", shell::Util::FormatInt(left), shell::Util::FormatInt(life)));
    m_Slider_Hp->SetValue(static_cast<float>(left) / static_cast<float>(life));
    // A sweep is offered once at least one attempt has been used today.
    ui::SetShown(m_Btn_Mopping, AttemptsUsed() != 0);

    // One red dot answers for both the fight and the sweep button.
    const bool mayFight = shell::DataUtil::CheckRedDot(server::ERedDotSingleType::AllianceBoss);
    ui::SetShown(m_Trans_RedDotGoFight, mayFight);
    ui::SetShown(m_Trans_RedDotGoMopping, mayFight);
    ui::SetShown(m_Trans_RedDotAward, shell::DataUtil::CheckRedDot(server::ERedDotSingleType::AllianceBossAward));
    // A string that cannot be parsed gives an empty list instead of stopping the refresh.
    ui::Creator::CreateDefaultItemList(startup::StringUtils::StringToTupleList(awards).value_or(shell::AwardList()),
                                       m_ItemList_BossAward);
}

void UIAllianceBossForm::Btn_FightBossEvent() {
    if (AttemptsLeft() <= 0) return UIExtension::OpenTips("Today's challenge attempts exhausted");
    shell::BusinessProcedureBase* procedure = shell::BusinessProcedureBase::Current();
    // Checked before the request is written, so without a procedure to act on it the old battle
    // request stays untouched.
    if (!procedure) return;
    // Cleared first, so that nothing from an earlier battle is left beside the boss settings. The
    // flag comes last, when the request is complete.
    battle::BattleRequest().Clear();
    battle::BattleRequest().SetAllianceBoss();
    procedure->ChangeSceneTrigger = true;
}

void UIAllianceBossForm::Btn_MoppingEvent() {
    // Refresh comes after the awards, to bring the damage, attempts and red dots up to date with
    // the sweep.
    const auto onSwept = [this](const base::Json& awards) {
        ShowAwards(awards);
        Refresh();
    };
    server::Api().fight_alliance_boss(ClubData().GetPrivateBossDamage(), true, {this, onSwept});
}

void UIAllianceBossForm::Btn_BossAwardEvent() {
    UIExtension::OpenUI(ui::EUIFormId::UIAllianceBossTaskForm);
}

} // namespace screens
