/*
 * Plays a battle by looking at its entities about four times a second and answering with taps and
 * one held finger. In each round Play records progress, then either answers a form, when the game
 * is paused or decided, or steers towards the lane that BestLane finds by Appeal. The decision
 * comes as an event to OnDecided, after which the recorded figures stay as they are. m_finger is
 * set while the finger is down, and AnswerForms lifts it before it taps.
 */
#include "tools/drive/RunBot.h"

#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/NodeManager.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/managers/SceneItemManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/entities/track/NodeEntities.h"
#include "battle/entities/track/SceneItemEntity.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleStateEventArgs.h"
#include "config/content/CardTables.h"
#include "config/content/WeaponTables.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "framework/BaseComponent.h"
#include "shell/constants/BattleConstants.h"
#include "startup/launch/GameEntry.h"
#include "tools/drive/Sight.h"

namespace drive {
namespace {

using namespace battle;
using base::Vec2;
namespace Track = shell::BusinessConstants::SpawnGrid;

constexpr float kReactionSeconds = 0.25f;
constexpr float kSightAhead = 4.5f;
constexpr float kFingerHeight = 300;
// An enemy this near, across or along the track, is in the hero's way.
constexpr float kElbowRoom = 0.6f;

// How much the bot would like to be at `x`. What is nearer counts for more.
float Appeal(float x, Vec2 hero) {
    // Gives 1 level with the hero, 0.5 at 1 ahead, 0.25 at 3 ahead, and 0 from 4.5 on or outside
    // the half width. The bound of -0.2 keeps what he is just passing in view, and the divisor
    // well above zero.
    const auto nearness = [&](Vec2 at, float halfWidth) {
        const float ahead = at.y - hero.y;
        return std::abs(at.x - x) < halfWidth && ahead > -0.2f && ahead < kSightAhead ? 1 / (ahead + 1) : 0;
    };
    // A small cost for moving, 0.04 for 2 units, so that between lanes otherwise equal the nearest
    // wins and the hero does not wander.
    float appeal = -0.02f * std::abs(x - hero.x);

    for (const auto& enemy : Entities().Enemy->EnemyList()) {
        if (!enemy || enemy->EnemyData()->IsDie) continue;
        const EnemyEntityData& data = *enemy->EnemyData();
        const Vec2 at = enemy->Position();
        // An enemy in another status than Normal attracts instead, whatever its health.
        if (data.Status() != config::EnemyStatus::Normal) {
            appeal += nearness(at, kElbowRoom);
            continue;
        }
        // At least 1, so the division below holds with no attack at all.
        const float blade = std::max(1.0f, AttributeOf(RoleData().BladeNormalizedAttr, "attack"));
        const float strokes = std::ceil(static_cast<float>(data.CurHp.Value()) / blade);
        // 250 health against a blade of 100 takes 3 strokes and weighs 1.9. From 10 strokes on the
        // weight stays at 4, so if the hero must meet an enemy he prefers a weak one.
        appeal -= (1 + 0.3f * std::min(strokes, 10.0f)) * nearness(at, kElbowRoom);
        // The product is not negative when the enemy stands between the hero and `x`: with the
        // hero at 0 and the enemy at 1, moving to 2 gives 1, moving to 0.5 gives -0.5. One
        // straight ahead of him is left out, as it bars no side.
        const bool between = (at.x - hero.x) * (x - at.x) >= 0 && std::abs(at.x - hero.x) > kElbowRoom / 2;
        // Sliding past an enemy beside him would run the hero into it, so the lanes beyond it lose
        // 10.
        if (between && std::abs(at.y - hero.y) < kElbowRoom) appeal -= 10;
    }
    for (const auto& item : Entities().SceneItem->ItemList())
        if (item) appeal += 0.8f * nearness(item->Position(), kElbowRoom);
    for (const auto& node : Entities().Node->NodeEntityList()) {
        if (const auto* door = dynamic_cast<const NodeCardEntityLogic*>(node.Get())) {
            const NodeCardEntityData& data = *door->CardEntityData();
            // A door without a card config counts as a good one. At the same distance, 20
            // outweighs an item's 0.8 and the 4 of the strongest enemy.
            const float worth = data.CardConfig && data.CardConfig->IsNegative ? -20 : 20;
            appeal += worth * nearness(door->Position(), data.DisplayWidth / 2 - 0.1f);
        } else if (dynamic_cast<const MoveDoorEntityLogic*>(node.Get()))
            appeal += 20 * nearness(node->Position(), kElbowRoom);
    }
    return appeal;
}

float BestLane(Vec2 hero) {
    std::pair<float, float> best{std::numeric_limits<float>::lowest(), 0};
    for (int lane = -Track::AreaOffset; lane <= Track::AreaOffset; ++lane) {
        const float x = static_cast<float>(lane) * Track::ScaleWidth;
        // Pairs compare by appeal first and then by position, so an exact tie goes to the larger
        // x.
        best = std::max(best, {Appeal(x, hero), x});
    }
    return best.second;
}

class RunBot : public base::Object {
public:
    RunBot(Driver& driver, PlayStyle style) : m_driver(driver), m_style(style) {}

    RunReport Play() {
        // Taken before the wait for the battle, so loading counts towards the limit as well.
        const double deadline = engine::Time::Realtime() + m_style.limitSeconds;
        m_driver.UntilProcedure("ProcedureBattle");
        m_start = engine::Time::UnscaledNow();
        m_trackStart = engine::Time::Now();
        startup::GameEntry::Event()->Subscribe<BattleStateEventArgs>({this, &RunBot::OnDecided});
        while (CurrentProcedure() == "ProcedureBattle" && engine::Time::Realtime() < deadline) {
            // Stops at the decision, so the time spent closing the result is not counted.
            if (!m_decided) Observe();
            if (m_decided || startup::GameEntry::Base()->IsGamePaused())
                AnswerForms();
            else if (m_style.attentive)
                Steer();
            m_driver.Wait(kReactionSeconds);
        }
        // The loop can end with the finger still down, at the deadline or when the battle goes
        // away.
        LiftFinger();
        // Judged by the procedure and not by the clock: a battle left just as the time runs out
        // still counts as finished.
        m_report.finished = CurrentProcedure() != "ProcedureBattle";
        if (m_report.finished) m_driver.UntilProcedure("ProcedureMainScene");
        return m_report;
    }

private:
    void Observe() {
        m_report.meters = RoleData().RunData.CurrentMeters.Value();
        m_report.seconds = engine::Time::UnscaledNow() - m_start;
        m_report.trackSeconds = engine::Time::Now() - m_trackStart;
        const PlayerEntityLogic* hero = Entities().Player->PlayerEntity;
        // Distance and times are already written by now, so they keep up even while there is no
        // hero.
        if (!hero) return;
        const PlayerEntityData& data = *hero->PlayerData();
        const float health = static_cast<float>(data.CurHp.Value()) / static_cast<float>(data.MaxHealth.Value());
        // The lowest share seen at a look; a dip that heals between two looks goes unnoticed.
        m_report.lowestHealth = std::min(m_report.lowestHealth, health);
    }

    void OnDecided(const BattleStateEventArgs& state) {
        if (state.Status == BattleStateEventArgs::Start) return;
        // One last look at the moment of the decision, as the loop's own may be a quarter of a
        // second old. It must come here because the loop no longer observes once m_decided is set.
        Observe();
        m_decided = true;
        m_report.won = state.Status == BattleStateEventArgs::Win;
    }

    // The finger goes down under the hero and stays there, so where it goes he goes.
    void Steer() {
        const PlayerEntityLogic* hero = Entities().Player->PlayerEntity;
        // Lifting here makes the next steering start with a fresh press under the hero.
        if (!hero || !Driver::HasForm("UIBattleForm")) return LiftFinger();
        const auto under = [](float x) {
            return Vec2(engine::Camera::Main()->WorldToScreenPoint({x, 0, 0}).x, kFingerHeight);
        };
        // The first press lands under the hero himself, so it does not pull him aside; the move to
        // the best lane follows at the next look.
        if (m_finger)
            m_driver.MoveTo(*(m_finger = under(BestLane(hero->Position()))));
        else
            m_driver.Press(*(m_finger = under(hero->Position().x)));
    }

    void LiftFinger() {
        // exchange empties m_finger while handing its point to Release, so lifting a finger that
        // is already up does nothing.
        if (m_finger) m_driver.Release(*std::exchange(m_finger, std::nullopt));
    }

    // The dialog over the bag is tried before the bag itself, since both are open then. A form not
    // named here gets a tap near the bottom of the screen, provided the battle is still on, as the
    // wait may have outlasted it.
    void AnswerForms() {
        constexpr Vec2 kBesideAnyPopup{375, 30};
        LiftFinger();
        m_driver.Wait(0.5f);
        // Asked whether to leave a weapon that it knocked out of the bag behind, it has done what it could.
        if (Driver::HasForm("UIBattleStoreBag2Form") && Driver::HasForm("UIDialogForm"))
            m_driver.Tap("m_Btn_Sure");
        else if (Driver::HasForm("UIBattleStoreBag2Form")) {
            if (m_style.attentive) Shop(m_driver);
            m_driver.Tap("m_Btn_Start");
        } else if (Driver::HasForm("UIRebirthForm"))
            m_driver.Tap("m_Btn_Cancel");
        else if (Driver::HasForm("UIBattleLotteryForm") && Driver::CanTap("m_Btn_Skip"))
            m_driver.Tap("m_Btn_Skip");
        else if (CurrentProcedure() == "ProcedureBattle")
            m_driver.Tap(kBesideAnyPopup);
    }

    Driver& m_driver;
    PlayStyle m_style;
    RunReport m_report;
    std::optional<Vec2> m_finger;
    float m_start = 0;
    float m_trackStart = 0;
    bool m_decided = false;
};

} // namespace

RunReport PlayRun(Driver& driver, PlayStyle style) {
    return RunBot(driver, style).Play();
}

base::Json RunState() {
    if (CurrentProcedure() != "ProcedureBattle") return nullptr;
    const BattleRoleData& run = RoleData();
    base::Json bag = base::Json::array();
    for (const config::WeaponMergeConfig* weapon : run.CurrentMergeList)
        bag.push_back(weapon->Id);
    // There may be no hero during a battle, and `hp` is then 0.
    const PlayerEntityLogic* hero = Entities().Player->PlayerEntity;
    return {{"meters", run.RunData.CurrentMeters.Value()},
            {"hp", hero ? hero->PlayerData()->CurHp.Value() : 0},
            {"coins", run.SilverCoin.Value()},
            {"bag", bag}};
}

} // namespace drive
