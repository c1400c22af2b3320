/*
 * Turns the run's state into what the player sees during a fight. Coins and distance arrive
 * through values that OnOpen registers on the run's data and OnClose unregisters, while the combo,
 * the boss warning and the coin bursts are started by events subscribed under Showing(). The
 * warning and the flying coins are coroutines whose steps are spread over later frames, so calls
 * can overlap; the coin pools and the loading flag allow for that.
 */
#include "battle/ui/hud/UIBattleForm.h"

#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/ui/hud/UISlideMove.h"
#include "config/content/AvatarTables.h"
#include "engine/layout/Prefab.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/widgets/ParticleImage.h"
#include "framework/BaseComponent.h"
#include "shell/constants/SoundId.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/SceneUtil.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "ui/Controls.h"

namespace battle {
namespace {

using engine::Tween;
using startup::GameEntry;

constexpr float kComboSeconds = 3;
constexpr float kWarningSeconds = 2;
constexpr float kWarningFadeSeconds = 0.5f;
constexpr int kMostFlyingCoins = 10;
constexpr float kCoinFlightSeconds = 0.8f;
constexpr float kCoinBurstSeconds = 2;

} // namespace

// Reuses the burst released last, or clones the origin beside it. It is not activated here, so the
// caller can set its count and position first.
engine::Node* UIBattleForm::CoinPool::Get() {
    if (_objectStack.empty()) return engine::Instantiate(_origin.Get(), _parent);
    engine::Node* element = _objectStack.back();
    _objectStack.pop_back();
    return element;
}

void UIBattleForm::CoinPool::Release(engine::Node* element) {
    element->SetActive(false);
    _objectStack.emplace_back(element);
}

void UIBattleForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    // Built once for the form, so bursts released in one opening can serve the next.
    _silverCoinPool = CoinPool(m_Trans_FlySilverCoin);
    _goldCoinPool = CoinPool(m_Trans_FlyGoldCoin);
}

void UIBattleForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    shell::Util::AdapterScreen(GetNode());

    const BattleRoleData& run = RoleData();
    run.SilverCoin.RegisterWithValue(this, &UIBattleForm::OnSilverCoinUpdate);
    run.GoldCoin.RegisterWithValue(this, &UIBattleForm::OnGoldCoinUpdate);
    run.RunData.CurrentMeters.RegisterWithValue(this, &UIBattleForm::UpdateMeters);
    shell::CustomGameEntry::Get<SlideMoveManager>()->CurrentSlideMove = uiSlideMove;

    framework::EventComponent& events = *GameEntry::Event();
    events.Subscribe<SilverCoinEffectEvent>({Showing(), this, &UIBattleForm::OnSilverCoinEffect});
    events.Subscribe<GoldCoinEffectEvent>({Showing(), this, &UIBattleForm::OnGoldCoinEffect});
    events.Subscribe<BossSpawnEvent>({Showing(), this, &UIBattleForm::OnBossSpawn});
    events.Subscribe<PlayerMarchingEvent>({Showing(), this, &UIBattleForm::OnPlayerMeterUpdate});
    events.Subscribe<EnemyDieStatisticsEvent>({Showing(), this, &UIBattleForm::OnComboEffect});

    _playerData = Entities().Player->PlayerData;
    // A boss from the last run that was never reached must not set off the warning in this one.
    _bossEntityLogic = nullptr;
    m_Rect_SilverCoinArea->SetActive(true);
    m_Rect_Combo->SetActive(false);
}

void UIBattleForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    _playerData = nullptr;
    if (isShutdown) return;

    const BattleRoleData& run = RoleData();
    // Target and method have to match the registrations in OnOpen, or the old handler would stay
    // on the run's data.
    run.SilverCoin.Unregister(this, &UIBattleForm::OnSilverCoinUpdate);
    run.GoldCoin.Unregister(this, &UIBattleForm::OnGoldCoinUpdate);
    run.RunData.CurrentMeters.Unregister(this, &UIBattleForm::UpdateMeters);
    shell::CustomGameEntry::Get<SlideMoveManager>()->CurrentSlideMove = nullptr;
    // The form can be opened again, so the danger tint and the distance are put back to their
    // start.
    m_Img_PlayerDanger->color = base::kWhite.WithAlpha(0);
    UpdateMeters(0);
}

void UIBattleForm::OnCover() {
    UIFixBaseForm::OnCover();
    uiSlideMove->EndSlide();
}

void UIBattleForm::Btn_PauseEvent() {
    // The transformation resumes the game when its show is over, and would do so behind the menu.
    if (ui::UIExtension::HasUIForm(ui::EUIFormId::UIBattleTransformForm)) return;
    GameEntry::Base()->PauseGame();
    ui::UIExtension::OpenUI(ui::EUIFormId::UIPauseMenuForm);
}

// --- Counters

void UIBattleForm::UpdateMeters(int meters) {
    const BattleRoleData& run = RoleData();
    // With MaxMeters 400, 100 meters give a share of 0.25, and a range 600 high puts the marker at
    // 150. The label is clamped, so 420 still reads 400m.
    const float share = base::InverseLerp(0, float(run.RunData.MaxMeters), float(meters));
    m_TxtM_Meters->SetText(base::Format("{0}m", base::Clamp(meters, 0, run.RunData.MaxMeters)));
    m_Trans_Meters->SetAnchoredPosition({0, share * m_Trans_MetersRange->Size().y});
    // Refreshed with every distance update, so a change of blade shows up at the next one.
    if (run.BladeAvatarConfig) ui::SetSpriteByName(m_Img_sword, run.BladeAvatarConfig->Icon);
}

void UIBattleForm::OnSilverCoinUpdate(int silverCoin) {
    ui::SetText(m_TxtM_SilverCoin, silverCoin);
}

void UIBattleForm::OnGoldCoinUpdate(int goldCoin) {
    m_TxtM_GoldCoin->SetText(base::Format("x{0}", goldCoin));
}

void UIBattleForm::OnComboEffect() {
    m_Rect_Combo->SetActive(true);
    ui::SetText(m_TxtM_ComboCount, ++_comboCount);
    engine::Node* count = m_TxtM_ComboCount->GetNode();
    Tween::KillAllOf(count);
    count->SetLocalScale(3);
    Tween::Scale(count, {1.15f, 1, 1}, 0.2f);

    // Each kill restarts the three seconds. Were the old tween left running, its completion would
    // call EndCombo in the middle of the combo. Kills at 0, 2 and 4 seconds count to 3, and the
    // combo ends at 7.
    _comboCdTweener.Kill();
    m_Img_Cd->fillAmount = 1;
    _comboCdTweener = Tween::Fill(m_Img_Cd, 0, kComboSeconds).OnComplete({this, &UIBattleForm::EndCombo});
}

void UIBattleForm::EndCombo() {
    m_Rect_Combo->SetActive(false);
    _comboCount = 0;
}

// --- The boss warning

void UIBattleForm::OnBossSpawn(const BossSpawnEvent& event) {
    _bossEntityLogic = EntityRef<CharacterEntityLogicBase>(event.BossEntity.Get());
}

void UIBattleForm::OnPlayerMeterUpdate(const PlayerMarchingEvent& event) {
    // A boss at y 50 is left alone while the hero is at 40, as 10 exceeds 7.92, and announced once
    // he reaches 43, only 7 away.
    if (!_bossEntityLogic || _bossEntityLogic->GetNode()->Position().y - event.PlayerY > ShowBossWarningDistance)
        return;
    // Cleared before the warning starts, so further marching events do not start it again.
    _bossEntityLogic = nullptr;
    ShowBossWarning();
}

base::Task<> UIBattleForm::ShowBossWarning() {
    // A call during the load gives up, so a second copy is not instantiated. Once loaded, the
    // warning is kept and only switched on and off.
    if (_isLoadingBossWarning) co_return;
    if (!_bossWarning) {
        _isLoadingBossWarning = true;
        try {
            const engine::PrefabPtr prefab = co_await startup::AwaitableExtensions::LoadAssetAsync<engine::Prefab>(
                startup::AssetUtility::Entity::GetEntityAsset("BusinessAssets", "Effect/boss_warnning"));
            _bossWarning = prefab->Instantiate(m_Trans_BossWarningRoot);
            _isLoadingBossWarning = false;
        } catch (...) {
            // The next boss tries again.
            _isLoadingBossWarning = false;
            throw;
        }
    }

    shell::CustomGameEntry::Get<shell::SoundManager>()->PlaySound(shell::BusinessConstants::SoundId::Effect::BossAlarm);
    // The content fades out over half a second, stays away until the two seconds are up, and fades
    // back as the warning goes.
    Tween::Fade(m_Group_Content.Get(), 0, kWarningFadeSeconds);
    _bossWarning->SetActive(true);
    co_await engine::Time::Delay(kWarningSeconds);
    Tween::Fade(m_Group_Content.Get(), 1, kWarningFadeSeconds);
    _bossWarning->SetActive(false);
}

// --- Flying coins

void UIBattleForm::OnSilverCoinEffect(const SilverCoinEffectEvent& event) {
    FlySilverCoinEffect(event.Count);
}

void UIBattleForm::OnGoldCoinEffect(const GoldCoinEffectEvent& event) {
    FlyCoins(&_goldCoinPool, event.Count);
}

base::Task<> UIBattleForm::FlySilverCoinEffect(int amount) {
    // Not awaited: the burst lives for two seconds, while the counter below pops after 0.8. The
    // number itself is written by OnSilverCoinUpdate, independently of the flight.
    FlyCoins(&_silverCoinPool, amount);
    co_await engine::Time::Delay(kCoinFlightSeconds);
    engine::Node* label = m_TxtM_SilverCoin->GetNode();
    Tween::KillAllOf(label);
    engine::Sequence::Create(label).Append(Tween::Scale(label, 3, 0.05f)).Append(Tween::Scale(label, 1, 0.2f));
}

base::Task<> UIBattleForm::FlyCoins(CoinPool* pool, int amount) {
    engine::Node* burst = pool->Get();
    SetParticleRateAmount(burst, base::Clamp(amount, 0, kMostFlyingCoins));
    // Also activates the burst, so it comes after the count is set.
    SetParticleToPlayerPos(burst);
    co_await engine::Time::Delay(kCoinBurstSeconds);
    // Until now the burst was out of the pool, so an effect that overlapped it got another one.
    pool->Release(burst);
}

void UIBattleForm::SetParticleRateAmount(engine::Node* particleObject, int amount) {
    if (auto* emitter = particleObject->GetComponent<engine::ParticleImage>())
        emitter->count = base::ToInt(float(amount) * std::max(emitter->duration, 1.0f));
}

void UIBattleForm::SetParticleToPlayerPos(engine::Node* particleObject) {
    // Without a hero the burst keeps its last position and is activated all the same.
    if (const PlayerEntityLogic* hero = Entities().Player->PlayerEntity)
        particleObject->SetPosition(shell::UtilsExtension::MainCameraConvertUIWorldPos(hero->GetNode()));
    particleObject->SetActive(true);
}

} // namespace battle
