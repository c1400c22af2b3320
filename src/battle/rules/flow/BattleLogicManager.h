// The course of a run, from the opening dash to the settlement. It has no update of its own: it answers the battle
// procedure, the battle's events and the screens. It lives for the whole process, reached by CustomGameEntry::Get;
// whatever it starts ends with the fight.
#pragma once

#include "base/Math.h"
#include "base/Task.h"
#include "battle/rules/flow/IFightManager.h"
#include "battle/rules/generation/CardDataGenerator.h"
#include "framework/FrameworkComponent.h"

#include <map>
#include <optional>
#include <set>

namespace framework {
class FsmBase;
}

namespace battle {

class BattleRoleData;
class IPlayerMarching;
class ISpawnObject;
enum class SpawnObjectType;
struct BossDieEvent;
struct CardReleaseEvent;
struct CardTouchEvent;
struct PlayerMarchingEvent;
struct SceneItemTouchEvent;
struct WardenDieEvent;

class BattleLogicManager : public framework::FrameworkComponent, public IFightManager {
public:
    // Empty outside a fight.
    CardDataGenerator::Generator CardGenerator;

    void OnEnterFight() override;
    void OnLeaveFight() override;
    // For waits and callbacks that must not outlast the fight.
    const base::Scope& Fight() const { return m_fight; }
    // The timer is cancelled when the fight is left.
    void AddBattleTimer(int timerId);

    base::Task<> StartGameRun();
    void StartGameTD();
    base::Task<> BattleWin();
    // Settles the run with the server. Further calls do nothing, unless the settlement failed: then they send
    // the first outcome again.
    void ProcessEnd(bool isWin);
    void KillPlayer();

    // A card's coins and healing. The coins fly from `position`, or from the hero.
    void TryEffectCardImmediately(int cardId, std::optional<base::Vec3> position = {});
    void RefreshWeapon();

    void EnterShop(bool isGuide);
    void RefreshStoreSale();
    void LeaveShop();
    void EnterLottery();
    void LeaveLottery();
    void CommonEnterUI();
    void CommonLeaveUI();

    base::Task<> PlayerTransformStart();
    void PlayerTransformReadyEnd(float tweenTime);
    void PlayerTransformEnd();

    // False when the run allows no revive.
    bool PlayAdRebirth();
    base::Task<> RebirthPlayer();
    void PlayAdReward();
    void DoubleReward();

protected:
    void OnCreate() override;

private:
    void GatherManagers();
    base::Task<> OnPlayerDie();
    void OnSceneItemTouch(const SceneItemTouchEvent& event);
    void OnCardTouch(const CardTouchEvent& event);
    void OnCardRelease(const CardReleaseEvent& event);
    void OnPlayerMeterUpdate(const PlayerMarchingEvent& event);
    void OnBossDie(const BossDieEvent& event);
    void OnWardenDie(const WardenDieEvent& event);
    base::Task<> OnEnterLottery();
    void SpawnAhead(float playerY);
    void RemoveRangeSpawnData(float start, float end);
    void PreloadTransformBullet();
    BattleRoleData& Run() const;

    BattleRoleData* _battleRoleData = nullptr;
    std::map<SpawnObjectType, ISpawnObject*> _spawnerDict;
    std::vector<IPlayerMarching*> _onPlayerMarching;
    base::Ref<framework::FsmBase> _shopGuideFsm;
    std::set<int> _timerIdSet;
    base::Scope m_fight;
    base::Scope m_marching;        // ends when the run is decided
    std::optional<bool> m_outcome; // whether it was won
    bool m_settling = false;
};

} // namespace battle
