// What the entities, the battle flow, the battle screen and the hall tell each other. Each is fired on the framework's
// event component and arrives in the next event phase.
//
//     GameEntry::Event()->Fire(BossDieEvent::Create(position));
#pragma once

#include "base/Math.h"
#include "battle/rules/events/BattleStateEventArgs.h"

#include <tuple>

namespace config {
struct BattleItemConfig;
struct CardConfig;
} // namespace config

namespace battle {

class EnemyEntityLogic;

template <class T>
struct BattleEvent : framework::GameEventArgs<T> {
    // Takes the event's fields in order.
    template <class... Values>
    static std::shared_ptr<T> Create(const Values&... values) {
        auto event = base::Acquire<T>();
        if constexpr (requires { event->Fields(); }) event->Fields() = std::tie(values...);
        return event;
    }
};

struct BossSpawnEvent : BattleEvent<BossSpawnEvent> {
    base::Ref<EnemyEntityLogic> BossEntity;
    auto Fields() { return std::tie(BossEntity); }
};

struct BossDieEvent : BattleEvent<BossDieEvent> {
    base::Vec3 Position;
    auto Fields() { return std::tie(Position); }
};

struct WardenDieEvent : BattleEvent<WardenDieEvent> {
    base::Vec3 Position;
    auto Fields() { return std::tie(Position); }
};

// A second after a warden has died.
struct EnterBattleLotteryEvent : BattleEvent<EnterBattleLotteryEvent> {};

struct EnemyDieStatisticsEvent : BattleEvent<EnemyDieStatisticsEvent> {
    int EnemyEntityId = 0;
    int EnemyType = 0; // an EnemyStatus
    auto Fields() { return std::tie(EnemyEntityId, EnemyType); }
};

struct EnemyHealthBarShowEvent : BattleEvent<EnemyHealthBarShowEvent> {
    base::Ref<EnemyEntityLogic> EnemyEntity;
    base::Vec3 Position;
    auto Fields() { return std::tie(EnemyEntity, Position); }
};

struct EnemyHealthBarHideEvent : BattleEvent<EnemyHealthBarHideEvent> {
    int BarEntityId = 0;
    auto Fields() { return std::tie(BarEntityId); }
};

// Once a second: the clock of the battle flow.
struct PlayerMarchingEvent : BattleEvent<PlayerMarchingEvent> {
    float PlayerY = 0;
    auto Fields() { return std::tie(PlayerY); }
};

struct PlayerDieEvent : BattleEvent<PlayerDieEvent> {};

struct CardTouchEvent : BattleEvent<CardTouchEvent> {
    base::Vec3 CardWorldPosition;
    const config::CardConfig* TouchCard = nullptr;
    auto Fields() { return std::tie(CardWorldPosition, TouchCard); }
};

// A door no longer shows the card, whether it was taken or not.
struct CardReleaseEvent : BattleEvent<CardReleaseEvent> {
    int CardId = 0;
    auto Fields() { return std::tie(CardId); }
};

struct SceneItemTouchEvent : BattleEvent<SceneItemTouchEvent> {
    int ItemEntityId = 0;
    base::Vec3 ItemWorldPosition;
    const config::BattleItemConfig* ItemConfig = nullptr;
    int RandomRangeValue = 0;
    auto Fields() { return std::tie(ItemEntityId, ItemWorldPosition, ItemConfig, RandomRangeValue); }
};

template <class T>
struct CoinEffectEvent : BattleEvent<T> {
    base::Vec3 WorldPosition;
    int Count = 0;
    auto Fields() { return std::tie(WorldPosition, Count); }
};
struct SilverCoinEffectEvent : CoinEffectEvent<SilverCoinEffectEvent> {};
struct GoldCoinEffectEvent : CoinEffectEvent<GoldCoinEffectEvent> {};

struct BattleStoreRefreshEvent : BattleEvent<BattleStoreRefreshEvent> {};

// The hall's panels slide out as the hero sets off, and are put back just before the run is asked for.
struct EnterBattleFadeAnimStartEvent : BattleEvent<EnterBattleFadeAnimStartEvent> {
    static constexpr float FadeTime = 0.5f;
};
struct EnterBattleFadeAnimEndEvent : BattleEvent<EnterBattleFadeAnimEndEvent> {};

struct MainSceneTerrainUpdateEvent : BattleEvent<MainSceneTerrainUpdateEvent> {
    int ChapterId = 0;
    auto Fields() { return std::tie(ChapterId); }
};

} // namespace battle
