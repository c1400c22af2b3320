// What stops the run for a while: the store, the roulette, the transformation and the revive. None of them begins once
// the run is decided, though the hero may still be moving behind the result.
#include "base/Format.h"
#include "battle/entities/managers/BarManager.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EnemyManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/rules/flow/CameraManager.h"
#include "battle/rules/flow/StageSetup.h"
#include "battle/rules/generation/StoreDataGenerator.h"
#include "battle/rules/tutorial/GuideBagStates.h"
#include "battle/ui/forms/UIRebirthForm.h"
#include "config/content/EntityTables.h"
#include "config/content/HeroTables.h"
#include "config/loading/GameTables.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/BaseComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/SoundId.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/Preloading.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using shell::CustomGameEntry::Get;
using startup::GameEntry;
using startup::Logger;
using ui::EUIFormId;
using ui::UIExtension::CloseUI;
using ui::UIExtension::OpenUI;

constexpr int kTransformBullets = 5;

void HoldHero(bool held) {
    if (PlayerEntityLogic* hero = Entities().Player->PlayerEntity) hero->isPauseMove = held;
}

void OpenRebirthForm(const RunBattleData& track, int revivesLeft) {
    // Both sides are cast first: 30 of 120 rows give 0.25, where integer division would give 0.
    const float progress = static_cast<float>(track.CurrentMeters.Value()) / static_cast<float>(track.MaxMeters);
    OpenUI(EUIFormId::UIRebirthForm,
           ui::FormData(UIRebirthFormData{progress, static_cast<float>(revivesLeft), revivesLeft > 0}));
}

} // namespace

void BattleLogicManager::CommonEnterUI() {
    GameEntry::Base()->PauseGame();
}

// Can also run when a form closes after the fight has ended: the pause is lifted either way, but
// the weapons are only refreshed while there is a fight.
void BattleLogicManager::CommonLeaveUI() {
    GameEntry::Base()->ResumeGame();
    if (m_fight.IsAlive()) RefreshWeapon();
}

void BattleLogicManager::EnterShop(bool isGuide) {
    if (!m_marching.IsAlive()) return;
    BattleRoleData& run = Run();
    run.IsInShop = true;
    // Set before RefreshStoreSale, which picks the fixed or the generated sale by this flag.
    run.IsInGuideStore = isGuide;
    HoldHero(true);
    run.SilverCoin.SetValue(run.SilverCoin.Value() + run.SilverCoinPerRound);
    run.StoreAdRefreshWeaponTimes = run.StoreAdRefreshGridTimes = 0;
    RefreshStoreSale();
    CommonEnterUI();
    OpenUI(EUIFormId::UIBattleStoreBag2Form);
    if (isGuide) _shopGuideFsm = StartBagGuide(*this);
}

void BattleLogicManager::RefreshStoreSale() {
    if (RoleData().IsInGuideStore)
        GuideStoreDataGenerator::RefreshFixed();
    else
        StoreDataGenerator::Refresh();
}

// Uses RoleData() rather than Run(), whose pointer is gone once the fight is left.
// StoreRefreshTimes starts over here, the two advertisement counters on entering.
void BattleLogicManager::LeaveShop() {
    BattleRoleData& run = RoleData();
    run.IsInShop = run.IsInGuideStore = false;
    HoldHero(false);
    run.StoreRefreshTimes = 0;
    run.SaleObjectList.clear();
    CommonLeaveUI();
    // The field is emptied as the machine is handed over, so OnLeaveFight does not destroy it a
    // second time.
    GameEntry::Fsm()->DestroyFsm(std::exchange(_shopGuideFsm, nullptr));
}

// A warden that falls with the hero pays its cards once he stands again, after a revive; a run lost meanwhile ends the
// wait, and with it the cards.
base::Task<> BattleLogicManager::OnEnterLottery() {
    co_await base::BindTo(m_marching);
    // A missing hero entity counts as down, since a revive may have to spawn a new one.
    const auto down = [] {
        const PlayerEntityLogic* hero = Entities().Player->PlayerEntity;
        return !hero || hero->PlayerData()->CurHp.Value() <= 0;
    };
    while (down())
        co_await engine::Time::NextFrame();
    EnterLottery();
}

void BattleLogicManager::EnterLottery() {
    OpenUI(EUIFormId::UIBattleLotteryForm);
    CommonEnterUI();
}

void BattleLogicManager::LeaveLottery() {
    CommonLeaveUI();
}

// Fills the track, shows the form for two seconds with the game paused, then changes the hero. The
// start is refused once the march is over, but the rest is tied to the fight, so a march that ends
// in between does not leave the game paused with the form open.
base::Task<> BattleLogicManager::PlayerTransformStart() {
    if (!m_marching.IsAlive()) co_return;
    co_await base::BindTo(m_fight);
    const config::HeroConfig* hero = Run().PlayerTransformConfig;
    if (!hero) co_return Logger::Warning("There is no hero to transform into");
    Get<shell::SoundManager>()->PlaySound(SoundId::Effect::PlayerTransform);

    // The track ahead, to a screen beyond what is visible, is filled with a crowd for the new form to mow down.
    const EntityManagers& entities = Entities();
    CameraManager& camera = *Get<CameraManager>();
    const base::Rect view = camera.GetViewWorldRect();
    const int nextRow = base::CeilToInt(entities.Player->PlayerPos().y / SpawnGrid::ScaleHeight);
    // Two rows past the next full one are left free: at 4.3 rows the next is 5 and the crowd
    // starts at 7.
    const float start = static_cast<float>(nextRow + 2) * SpawnGrid::ScaleHeight;
    const float end = view.Max().y + view.height;
    OpenUI(EUIFormId::UIBattleTransformForm);
    // Queued enemies go first, then the living ones with their bars, and only then comes the
    // crowd; hiding after spawning would take the crowd away too.
    RemoveRangeSpawnData(start, end);
    entities.Bar->HideTargetsBar(entities.Enemy->HideRangeEnemy(start, end));
    entities.Enemy->SpawnManyEnemy(hero->EnemyId, hero->EnemyAmount, start, end);

    GameEntry::Base()->PauseGame();
    // Unscaled, because the game is paused; the bullets are preloaded halfway through the wait.
    co_await engine::Time::DelayUnscaled(1);
    PreloadTransformBullet();
    co_await engine::Time::DelayUnscaled(1);
    GameEntry::Base()->ResumeGame();
    CloseUI(EUIFormId::UIBattleTransformForm);

    camera.FollowDistance = CameraManager::FollowDistanceTransform;
    entities.Effect->SpawnEffectByAssetId(hero->EffectEntityId, entities.Player->PlayerPos());
    entities.Player->PlayerTransformStart();
}

// Drops only plain enemies, both ends included; bosses, wardens, cards and coins in the stretch
// stay queued.
void BattleLogicManager::RemoveRangeSpawnData(float start, float end) {
    std::erase_if(Run().RunData.SpawnQueue, [&](const SpawnObject& object) {
        return object.Type == SpawnObjectType::Enemy && object.PositionY >= start && object.PositionY <= end;
    });
}

// A gap in the tables costs a warning and the preload, not the transformation, which goes on
// without it.
void BattleLogicManager::PreloadTransformBullet() {
    const config::HeroConfig* hero = Run().PlayerTransformConfig;
    if (!hero) return Logger::Warning("Preload Transform Bullet Failed! TransformConfig is Null");
    const config::EntityConfig* bullet = config::Tb().TbEntity->GetOrDefault(hero->BulletEntityId);
    if (!bullet || bullet->AssetName.empty())
        return Logger::Warning(base::Format(
            "Preload Transform Bullet Failed! Bullet Asset Name is Invalid! Entity Id: {0}", hero->BulletEntityId));
    shell::EntityUtil::Preload(bullet->AssetName, kTransformBullets, EntityGroup::PlayerBullet);
}

void BattleLogicManager::PlayerTransformReadyEnd(float tweenTime) {
    // The camera's own smoothing eases the change, so the distance is simply held for that long.
    const auto hold = [](float) { Get<CameraManager>()->FollowDistance = CameraManager::FollowDistanceNormal; };
    // The value runs from 1 to 1 and is ignored; the tween only serves to call hold until
    // tweenTime is over.
    engine::Tween::Float(this, 1, 1, tweenTime, {m_fight, hold}).SetEase(engine::Ease::Linear);
}

void BattleLogicManager::PlayerTransformEnd() {
    Entities().Player->PlayerTransformEnd();
}

// True means that the revive form is open and the game paused until RebirthPlayer resumes it;
// false tells OnPlayerDie to settle the loss. With 2 revives allowed and 1 used, 1 is left and the
// form opens; with both used it does not.
bool BattleLogicManager::PlayAdRebirth() {
    const BattleRoleData& run = Run();
    const int left = run.MaxRebirthTime - run.CurrentRebirthTime;
    if (BattleRequest().BattleType == EBattleType::AllianceBoss || run.ChapterChallengeCfg || left <= 0) return false;
    GameEntry::Base()->PauseGame();
    OpenRebirthForm(run.RunData, left);
    return true;
}

// The march outlives the death, so it needs no restart here. The revive is counted before the hero
// is back.
base::Task<> BattleLogicManager::RebirthPlayer() {
    co_await base::BindTo(m_fight);
    GameEntry::Base()->ResumeGame();
    ++Run().CurrentRebirthTime;
    if (PlayerEntityLogic* hero = Entities().Player->PlayerEntity) co_return hero->RebirthPlayer();

    // The entity is gone, so a hero is spawned afresh, and in tower defence the fence with him.
    co_await StageSetup::SpawnHero();
    if (BattleRequest().PlayMode == EPlayMode::TowerDefence) co_await Entities().Player->SpawnFence();
}

// The same form with no revives left, so its last field is false.
void BattleLogicManager::PlayAdReward() {
    OpenRebirthForm(Run().RunData, 0);
}

void BattleLogicManager::DoubleReward() {
    RoleData().AdvertisementAward = true;
}

} // namespace battle
