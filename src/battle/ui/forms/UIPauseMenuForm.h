// The menu of a paused run: the cards held, the three weapons that have dealt the most damage, and the ways out.
// Whoever opens it has paused the game. It keeps nothing between openings.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace config {
struct CardConfig;
}

namespace battle {

class BattleRoleData;

class PauseMenuCardItem : public engine::Component {
    VORLEK_COMPONENT(PauseMenuCardItem, engine::Component);

public:
    VORLEK_CONTROLS(m_Rect_BubblePos, m_Img_QualityBg, m_Img_CardIcon, m_Btn_Card);

    // Given the card, and the world position that its bubble points at.
    base::Action<const config::CardConfig*, base::Vec2> OnCardSelected;

    void SetData(const config::CardConfig* card);

protected:
    void OnCreate() override;

private:
    void OnClickCard();

    const config::CardConfig* _cardConfig = nullptr;
};

struct PauseMenuDamageItemData {
    int Rank = 0;
    int Damage = 0;
    std::string Icon;
    int Quality = 0;
};

class PauseMenuDamageItem : public engine::Component {
    VORLEK_COMPONENT(PauseMenuDamageItem, engine::Component);

public:
    VORLEK_CONTROLS(m_Img_QualityBg, m_Img_WeaponIcon, m_TxtM_Rank, m_TxtM_Damage);

    void SetData(const PauseMenuDamageItemData& row);
};

class UIPauseMenuForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIPauseMenuForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_CGridS_Card, m_CListS_Damage, m_Btn_Home, m_Btn_Resume, m_Btn_Settings, m_Rect_BubbleRoot,
                    m_Btn_HideBubble, m_Rect_Bubble, m_TxtM_BubbleContent, m_Rect_NoCards, m_Rect_NoDamage);
    VORLEK_CLICKS(Btn_HomeEvent, Btn_ResumeEvent, Btn_SettingsEvent, Btn_HideBubbleEvent);

    // Among the blade and the weapons that are still in the bag, each at its highest level there.
    static std::vector<PauseMenuDamageItemData> RankDamage(const BattleRoleData& run);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    void ShowCard();
    void ShowDamage();
    void OnCardSelected(const config::CardConfig* card, base::Vec2 position);
    void CloseAndResume();

    std::vector<const config::CardConfig*> _cardDataList;
    std::vector<PauseMenuDamageItemData> _damageDataList;
};

} // namespace battle
