// The three pages of the forge. Each shows the worn pieces and, for the chosen one, what a step brings and costs. None
// checks the cost: the server refuses.
#pragma once

#include "engine/render/Sprite.h"
#include "screens/character/Fwd.h"
#include "ui/form/Subscriptions.h"
#include "ui/list/CommonItem.h"
#include "ui/tabs/IPaymentTabPrefab.h"

namespace screens {

class ForgePage : public engine::Component, public ui::IPaymentTabPrefab {
    VORLEK_COMPONENT(ForgePage, engine::Component);

public:
    VORLEK_CONTROLS(m_ItemMono, (ui::QualityFontTMP, m_QualityFontComp), (ui::CommonItemList, m_EquipmentItemList),
                    m_ItemMono_Require1, m_Text_Require1, m_Text_Need1, m_Trans_Workbench, m_Trans_NothingWorn);

    void RefreshUI() override;
    void OnSelectItem(int index, bool selected, ui::CommonItem* row);

protected:
    virtual bool HasRedDot(const server::Equipment& piece) const { return false; }
    // The items whose amounts decide that piece's red dot.
    virtual std::vector<int> RedDotItems(const server::Equipment& piece) const { return {}; }
    // The chosen piece's picture and name are drawn by then.
    virtual void RefreshItemInfo(const config::EquipmentConfig& row) = 0;

    void ShowFirstCost(int itemId, int amount);
    // Whatever else the page draws from what the player holds, run again after each change of a cost's amount.
    virtual void ShowHeldMarks() {}
    // The owned figure follows what the player holds until the next piece is chosen.
    void ShowCost(ui::ItemMono* slot, engine::Label* owned, engine::Label* needed, int itemId, int amount);
    // Success callbacks: without and with the sparks.
    void OnChanged();
    void OnImproved();

    EquipmentPtr _selectEquipment;
    int _activeEquimpentClass = 1;

private:
    struct HeldFigure {
        base::Ref<engine::Label> owned;
        int itemId = 0;
        int amount = 0;
    };
    void ShowHeld();
    // The red dots of the worn pieces' slots, after a change in what the player holds of their costs.
    void ShowListDots();

    std::vector<HeldFigure> _held;
    ui::Subscriptions m_amounts, m_listAmounts;
};

class EquipmentStrengthContainer : public ForgePage {
    VORLEK_COMPONENT(EquipmentStrengthContainer, ForgePage);

public:
    VORLEK_CONTROLS(m_Text_CurrentLevel, m_Text_NextLevel, (ui::CommonItemList, m_AttributeItemList),
                    m_ItemMono_Require2, m_Text_Require2, m_Text_Need2, (engine::Node, m_StrengthContainer),
                    (engine::Node, m_MaxLevelContainer));
    VORLEK_CLICKS(Btn_StrengthEvent, Btn_BatchEvent);

protected:
    bool HasRedDot(const server::Equipment& piece) const override;
    std::vector<int> RedDotItems(const server::Equipment& piece) const override;
    void RefreshItemInfo(const config::EquipmentConfig& row) override;
};

class EquipmentLevelupContainer : public ForgePage {
    VORLEK_COMPONENT(EquipmentLevelupContainer, ForgePage);

public:
    VORLEK_CONTROLS((ui::QualityFontTMP, m_CurrentPhase), (ui::QualityFontTMP, m_NextPhase),
                    (ui::CommonItemList, m_BaseAttributeList), (ui::CommonItemList, m_SpecialAttributeList),
                    (engine::Node, m_Btn_LevelUp), (engine::Node, m_RequireGo), (engine::Node, m_RedDot));
    VORLEK_CLICKS(OnLevelUp);

protected:
    bool HasRedDot(const server::Equipment& piece) const override;
    std::vector<int> RedDotItems(const server::Equipment& piece) const override;
    void RefreshItemInfo(const config::EquipmentConfig& row) override;
    void ShowHeldMarks() override;

private:
    const config::EquipmentConfig* _evolving = nullptr; // the row whose upgrade is shown
};

class EquipmentRebuildContainer : public ForgePage {
    VORLEK_COMPONENT(EquipmentRebuildContainer, ForgePage);

public:
    VORLEK_CONTROLS((ui::CommonItemList, m_SpecialAttributeList), (engine::Node, m_GoSaveBtn),
                    (engine::Image, m_ImgRebuildBtn), (engine::Node, m_RebuildBtnContainer),
                    (engine::Node, m_RebuildDisableContainer));
    VORLEK_CLICKS(OnRebuild, OnSave);
    engine::SpritePtr m_BtnBgBlue, m_BtnBgYellow;
    VORLEK_PROPERTIES(m_BtnBgBlue, m_BtnBgYellow);

protected:
    void RefreshItemInfo(const config::EquipmentConfig& row) override;
};

} // namespace screens
