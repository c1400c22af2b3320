// The head-up display of a run: coins, distance, the kill combo, the boss warning and the weapon icons, over the touch
// area that steers the hero. It only shows what happens elsewhere. Its effects run in game time.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/form/UIFixBaseForm.h"

namespace battle {

class CharacterEntityLogicBase;
class PlayerEntityData;
class UISlideMove;
struct BossSpawnEvent;
struct GoldCoinEffectEvent;
struct PlayerMarchingEvent;
struct SilverCoinEffectEvent;

class UIBattleForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIBattleForm, ui::UIFixBaseForm);

public:
    // World units ahead of the hero.
    static constexpr float ShowBossWarningDistance = 7.92f;

    // Copies of one hidden burst of coins, kept beside it.
    class CoinPool {
    public:
        explicit CoinPool(engine::Node* origin = nullptr)
            : _origin(origin), _parent(origin ? origin->Parent() : nullptr) {}

        engine::Node* Get();
        void Release(engine::Node* element);
        int CountInactive() const { return static_cast<int>(_objectStack.size()); }

    private:
        std::vector<base::Ref<engine::Node>> _objectStack;
        base::Ref<engine::Node> _origin;
        base::Ref<engine::Node> _parent;
    };

    VORLEK_CONTROLS(m_Group_Content, m_TxtM_GoldCoin, m_Rect_SilverCoinArea, m_TxtM_SilverCoin, m_Rect_Combo,
                    m_TxtM_ComboCount, m_Img_Cd, m_Trans_FlySilverCoin, m_Trans_FlyGoldCoin, m_Btn_Pause,
                    m_Trans_MetersRange, m_Trans_Meters, m_TxtM_Meters, m_Trans_ColdDownList, m_Img_sword,
                    m_Img_PlayerDanger, m_Trans_BossWarningRoot, (UISlideMove, uiSlideMove));
    VORLEK_CLICKS(Btn_PauseEvent);

    engine::Node* ColdDownTransform() const { return m_Trans_ColdDownList; }

    // About `amount` particles leave in one emission.
    static void SetParticleRateAmount(engine::Node* particleObject, int amount);
    static void SetParticleToPlayerPos(engine::Node* particleObject);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;
    void OnCover() override;

private:
    void UpdateMeters(int meters);
    void OnSilverCoinUpdate(int silverCoin);
    void OnGoldCoinUpdate(int goldCoin);
    void OnComboEffect();
    void EndCombo();
    void OnBossSpawn(const BossSpawnEvent& event);
    void OnPlayerMeterUpdate(const PlayerMarchingEvent& event);
    void OnSilverCoinEffect(const SilverCoinEffectEvent& event);
    void OnGoldCoinEffect(const GoldCoinEffectEvent& event);
    base::Task<> ShowBossWarning();
    base::Task<> FlySilverCoinEffect(int amount);
    base::Task<> FlyCoins(CoinPool* pool, int amount);

    CoinPool _silverCoinPool;
    CoinPool _goldCoinPool;
    base::Ref<engine::Node> _bossWarning;
    bool _isLoadingBossWarning = false;
    // Shown on the track, and not yet announced.
    base::Ref<CharacterEntityLogicBase> _bossEntityLogic;
    std::shared_ptr<PlayerEntityData> _playerData;
    int _comboCount = 0;
    engine::Tween _comboCdTweener;
};

} // namespace battle
