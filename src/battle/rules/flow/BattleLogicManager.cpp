// The fight's beginning and end, the march, and what the hero picks up. BattleInterludes.cpp has what stops the run.
#include "battle/rules/flow/BattleLogicManager.h"

#include "battle/entities/managers/BarManager.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/NodeManager.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/managers/PropManagers.h"
#include "battle/entities/managers/SceneItemManager.h"
#include "battle/entities/managers/TerrainManager.h"
#include "battle/entities/managers/WeaponManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/damage/Calculators.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/rules/flow/BattleStatisticsManager.h"
#include "battle/rules/flow/CameraManager.h"
#include "battle/rules/tutorial/GuideUIManager.h"
#include "config/content/CardTables.h"
#include "config/content/EntityTables.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "framework/fsm/FsmComponent.h"
#include "server/commands/WebApi.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/SoundId.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/TimerComponent.h"
#include "ui/UIExtension.h"
#include "ui/effects/UIEffectManager.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using engine::Time;
using shell::CustomGameEntry::Get;
using startup::GameEntry;
using ui::EUIFormId;

constexpr float kOpeningDashSeconds = 0.7f;
constexpr float kVictoryDashSeconds = 0.5f;
// A little longer than the dash, so that the hero is hidden only after he has arrived.
constexpr float kVictorySeconds = 0.55f;
constexpr float kFireworksSeconds = 5;
constexpr float kDeathSeconds = 2;

void PlaySound(int id) {
    Get<shell::SoundManager>()->PlaySound(id);
}

// They are drawn over every form, so they must not outlast the fight: a quick player is back in the hall before they
// end.
base::Task<> ShowFireworks() {
    // Polled rather than bound to the fight: a bound task would be dropped at the fight's end,
    // before it reached HideEffect.
    const base::Owner fight = Get<BattleLogicManager>()->Fight();
    const base::Ref<engine::Node> fireworks =
        co_await Get<ui::UIEffectManager>()->SpawnEffectByAssetName(EntityAsset::UIEffect::VictoryFireworks);
    const float end = Time::UnscaledNow() + kFireworksSeconds;
    while (!fight.IsDead() && Time::UnscaledNow() < end)
        co_await Time::NextFrame();
    if (fireworks) Get<ui::UIEffectManager>()->HideEffect(EntityAsset::UIEffect::VictoryFireworks, fireworks);
}

void Add(Writeable<int>& coins, int amount) {
    coins.SetValue(base::WrappingAdd(coins.Value(), amount));
}

void HealHero(int amount) {
    Get<AttackManager>()->CureCharacter(Entities().Player->PlayerEntity, amount);
}

// Takes the share from the maximum, not the current health, and drops the fraction: 0.25 of 250 is
// 62.5 and heals 62. Without hero data nothing happens.
void HealHeroByShare(float share) {
    if (const auto& hero = Entities().Player->PlayerData)
        HealHero(Truncate(share * static_cast<float>(hero->MaxHealth.Value())));
}

} // namespace

void BattleLogicManager::OnCreate() {
    FrameworkComponent::OnCreate();
    // No fight counts as alive until OnEnterFight restarts this; ProcessEnd and CommonLeaveUI test
    // for it.
    m_fight.End();
}

// Sets up both routes once, on the first fight: the manager that spawns each type in the spawn
// queue, and the managers told of each march tick, in that order. A type without an entry here is
// discarded by SpawnAhead.
void BattleLogicManager::GatherManagers() {
    using enum SpawnObjectType;
    const EntityManagers& all = Entities();
    _spawnerDict = {{Enemy, all.Enemy},          {Boss, all.Enemy},        {Warden, all.Enemy},
                    {SilverCoin, all.SceneItem}, {Store, all.Node},        {Card, all.Node},
                    {Transform, all.Node},       {Guide, all.GuideEntity}, {FinishLine, all.FinishLine}};
    _onPlayerMarching = {all.Enemy, all.SceneItem, all.Node, all.GuideEntity, all.Bar, all.Terrain};
}

// The owners are restarted before anything subscribes, because the subscriptions are tied to them
// and end with them; that is why OnLeaveFight does no unsubscribing. Clearing m_outcome and
// m_settling lets ProcessEnd work again for the new fight.
void BattleLogicManager::OnEnterFight() {
    if (_spawnerDict.empty()) GatherManagers();
    m_fight.Restart();
    m_marching.Restart();
    m_outcome.reset();
    m_settling = false;
    CardGenerator = CardDataGenerator::GetGenerator();

    using Self = BattleLogicManager;
    framework::EventComponent& events = *GameEntry::Event();
    events.Subscribe<PlayerDieEvent>({m_fight, this, &Self::OnPlayerDie});
    events.Subscribe<SceneItemTouchEvent>({m_fight, this, &Self::OnSceneItemTouch});
    events.Subscribe<CardTouchEvent>({m_fight, this, &Self::OnCardTouch});
    events.Subscribe<CardReleaseEvent>({m_fight, this, &Self::OnCardRelease});
    // The one handler tied to the march: after the decision the clock no longer moves the track,
    // while pickups are still handled.
    events.Subscribe<PlayerMarchingEvent>({m_marching, this, &Self::OnPlayerMeterUpdate});
    events.Subscribe<BossDieEvent>({m_fight, this, &Self::OnBossDie});
    events.Subscribe<WardenDieEvent>({m_fight, this, &Self::OnWardenDie});
    events.Subscribe<EnterBattleLotteryEvent>({m_fight, this, &Self::OnEnterLottery});

    _battleRoleData = &RoleData();
    BattleStatisticsManager::Enable();
}

void BattleLogicManager::OnLeaveFight() {
    CardGenerator = nullptr;
    m_fight.End();
    m_marching.End();
    GuideUIManager::Clear();
    BattleStatisticsManager::Disable();
    _battleRoleData = nullptr;
    for (const int id : std::exchange(_timerIdSet, {}))
        GameEntry::Timer()->CancelTimerIfExist(id);
    GameEntry::Fsm()->DestroyFsm(std::exchange(_shopGuideFsm, nullptr));
}

// Valid only between OnEnterFight and OnLeaveFight, which set and clear the pointer; code that can
// run outside a fight takes RoleData() instead.
BattleRoleData& BattleLogicManager::Run() const {
    return base::Deref(_battleRoleData);
}

void BattleLogicManager::AddBattleTimer(int timerId) {
    _timerIdSet.insert(timerId);
}

// Needs the hero entity to be there already. The camera follows only once the opening dash is
// over, and a fight left during the dash opens no form.
base::Task<> BattleLogicManager::StartGameRun() {
    co_await base::BindTo(m_fight);
    Entities().Player->PlayerEntity->DashTo({0, -1, 0}, kOpeningDashSeconds);
    co_await Time::Delay(kOpeningDashSeconds);
    ui::UIExtension::OpenUI(EUIFormId::UIBattleForm);
    Get<CameraManager>()->isFollowPlayer = true;
}

void BattleLogicManager::StartGameTD() {
    Get<CameraManager>()->isFollowPlayer = false;
    Get<CameraManager>()->SetPosition({0, 5, 0});
    ui::UIExtension::OpenUI(EUIFormId::UIBattleForm);
}

void BattleLogicManager::OnPlayerMeterUpdate(const PlayerMarchingEvent& event) {
    RunBattleData& track = Run().RunData;
    // Counts whole rows: a hero 7.9 rows up is at 7.
    track.CurrentMeters.SetValue(base::FloorToInt(event.PlayerY / SpawnGrid::ScaleHeight));
    // Tested before the listeners and the spawning, so the deciding tick adds nothing to the
    // track. BattleWin ends m_marching and with it this subscription, so the win comes once.
    if (track.CurrentMeters.Value() >= track.MaxMeters) {
        BattleWin();
        return;
    }
    for (IPlayerMarching* listener : _onPlayerMarching)
        listener->OnPlayerMarching(event.PlayerY);
    SpawnAhead(event.PlayerY);
}

// Relies on the queue being in ascending PositionY, since it stops at the first object too far
// ahead. If SpawnAheadDistance were 20, a hero at 100 would take everything up to 120, and an
// object at 95, already passed, would be removed without being spawned.
void BattleLogicManager::SpawnAhead(float playerY) {
    std::deque<SpawnObject>& queue = Run().RunData.SpawnQueue;
    while (!queue.empty() && queue.front().PositionY - playerY <= SpawnGrid::SpawnAheadDistance) {
        const auto object = std::make_shared<SpawnObject>(std::move(queue.front()));
        queue.pop_front();
        ISpawnObject* spawner = base::ValueOr(_spawnerDict, object->Type);
        if (playerY > object->PositionY || !spawner) continue;

        if (object->Type == SpawnObjectType::Card) {
            // Drawn this late so that the cards suit the bag as it is now.
            if (!object->IsDetailConfirmed())
                object->Detail = SpawnCardDetail{CardGenerator(Others::SkillCardAmount, CardDataGenerator::CardDoor)};
            // Counts the doors that show each card; OnCardRelease takes them off again. Two doors
            // with the same card make 2, and one release leaves 1.
            if (const auto* doors = object->DetailAs<SpawnCardDetail>())
                for (const int card : doors->Cards)
                    ++Run().SceneExistCard[card];
        }
        spawner->Spawn(object);
    }
}

base::Task<> BattleLogicManager::BattleWin() {
    co_await base::BindTo(m_fight);
    // Also drops an OnPlayerDie still waiting out its delay and an OnEnterLottery still waiting
    // for a revive, so a late death cannot turn the win into a loss.
    m_marching.End();
    startup::Logger::Info("胜利");
    PlaySound(SoundId::Effect::BattleWin);
    ShowFireworks();
    Get<CameraManager>()->isFollowPlayer = false;
    if (PlayerEntityLogic* hero = Entities().Player->PlayerEntity)
        hero->DashTo(hero->Position() + base::Vec3(0, 10, 0), kVictoryDashSeconds);
    co_await Time::Delay(kVictorySeconds);
    Entities().Player->HideAllPlayer();
    ProcessEnd(true);
}

// Tied to the march, so the loss is given up if the run is decided during the delay. When the
// revive form opens, the equipment and the battle form are left alone, for the hero may go on.
base::Task<> BattleLogicManager::OnPlayerDie() {
    co_await base::BindTo(m_marching);
    PlaySound(SoundId::Effect::BattleLose);
    co_await Time::Delay(kDeathSeconds);
    if (PlayAdRebirth()) co_return;
    Entities().Weapon->ClearAllEquipment();
    ui::UIExtension::CloseUI(EUIFormId::UIBattleForm);
    ProcessEnd(false);
}

void BattleLogicManager::KillPlayer() {
    Get<AttackManager>()->Attack(AttackInfo(10000), Entities().Player->PlayerEntity);
}

// The first call fixes the outcome and fires the event, and m_settling holds off further calls
// while a settlement is under way. The result's callback clears it, so the result can be asked for
// again; a later call with isWin false after a win still shows the win and fires nothing.
void BattleLogicManager::ProcessEnd(bool isWin) {
    if (!m_fight.IsAlive() || std::exchange(m_settling, true)) return;
    m_marching.End();
    Entities().SceneItem->ClearAmounts();
    if (!m_outcome) {
        m_outcome = isWin;
        GameEntry::Event()->Fire(
            BattleStateEventArgs::Create(isWin ? BattleStateEventArgs::Win : BattleStateEventArgs::Loss));
    }

    const BattleRoleData& run = Run();
    if (run.BattleType != EBattleType::AllianceBoss)
        return shell::DataUtil::OpenUIBattleResult(run.ChapterId, run.RunData.CurrentMeters.Value(), *m_outcome,
                                                   run.KillEnemy, run.KillWarden, run.KillBoss, run.GoldCoin.Value(),
                                                   run.ChapterChallengeCfg, {m_fight, [this] { m_settling = false; }});

    // The alliance boss has no result form: the damage goes to the server, and the fight is left
    // after the awards, or at once if no award form opens or the request fails. The action is
    // captured by value, as the reply may come after this function has returned.
    const base::Action<> leave = shell::DataUtil::LeaveBattleAction();
    shell::CustomGameEntry::WebApi()->fight_alliance_boss(
        Get<AttackManager>()->GetPlayerTotalDamage(), false,
        [leave](const base::Json& awards) {
            if (!shell::DataUtil::OpenUIAward(awards, leave)) leave();
        },
        [leave] { leave(); });
}

void BattleLogicManager::OnSceneItemTouch(const SceneItemTouchEvent& event) {
    using Effect = config::BattleItemEffectType;
    const config::BattleItemConfig& item = base::Deref(event.ItemConfig);
    // A Range item brings its rolled amount in the event; the others use the table's value without
    // its fraction, 12.7 giving 12.
    const int value = item.EffectType == Effect::Range ? event.RandomRangeValue : Truncate(item.EffectValue);
    switch (item.ItemType) {
    case config::BattleItemType::SilverCoin:
        Add(Run().SilverCoin, value);
        return GameEntry::Event()->Fire(SilverCoinEffectEvent::Create(event.ItemWorldPosition, value));
    case config::BattleItemType::GoldCoin:
        Add(Run().GoldCoin, value);
        return GameEntry::Event()->Fire(GoldCoinEffectEvent::Create(event.ItemWorldPosition, value));
    case config::BattleItemType::Potion:
        // The raw share is used here, since the truncated value would turn 0.3 into 0.
        if (item.EffectType == Effect::Percent) return HealHeroByShare(item.EffectValue);
        return HealHero(item.EffectType == Effect::Fixed ? value : 0);
    case config::BattleItemType::Unknown: return;
    }
}

void BattleLogicManager::OnCardTouch(const CardTouchEvent& event) {
    if (!event.TouchCard) return;
    Run().CurrentCard.push_back(event.TouchCard);
    TryEffectCardImmediately(event.TouchCard->Id, event.CardWorldPosition);
    RefreshWeapon();
}

void BattleLogicManager::OnCardRelease(const CardReleaseEvent& event) {
    if (int* doors = base::Find(Run().SceneExistCard, event.CardId)) --*doors;
}

// Pays what a card gives once, silver and healing, without adding it to CurrentCard. Without a
// position the coins start from the hero. A negative amount is taken from the silver but fires no
// coin effect.
void BattleLogicManager::TryEffectCardImmediately(int cardId, std::optional<base::Vec3> position) {
    const config::CardConfig* card = config::Tb().TbCard->GetOrDefault(cardId);
    if (!card) return;
    const int silver = IntAttributeOf(card->AttributeDict, AttrName::Gold);
    Add(Run().SilverCoin, silver);
    if (silver > 0)
        GameEntry::Event()->Fire(
            SilverCoinEffectEvent::Create(position.value_or(Entities().Player->PlayerPos()), silver));
    if (const std::optional<float> share = FindAttribute(card->AttributeDict, AttrName::CurePercent))
        HealHeroByShare(*share);
}

// Looks only at bosses still in the queue: if one dies while another waits to be spawned, the
// count is 1 and silver drops; when none is waiting, it is 0 and gold drops.
void BattleLogicManager::OnBossDie(const BossDieEvent& event) {
    PlaySound(SoundId::Effect::BossClear);
    // Silver is only of use while there is more to come.
    if (std::ranges::count(Run().RunData.SpawnQueue, SpawnObjectType::Boss, &SpawnObject::Type) > 0)
        Entities().SceneItem->SpawnSilverCoinAndPotion(event.Position);
    else
        Entities().SceneItem->SpawnGoldCoin(event.Position);
}

void BattleLogicManager::OnWardenDie(const WardenDieEvent& event) {
    Entities().SceneItem->SpawnSilverCoinAndPotion(event.Position);
}

void BattleLogicManager::RefreshWeapon() {
    PlayerCalculator::RefreshWeapon();
    if (PlayerEntityLogic* hero = Entities().Player->PlayerEntity) hero->RefreshAttribute();
    Entities().Weapon->RefreshEquipment();
}

} // namespace battle
