// The screen of a shop point: the row of offers, the merge bag's layers and the buttons that refresh the offers or go
// back to the fight. It keeps nothing between openings; the bag itself lives in the run's data.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace config {
struct WeaponMergeConfig;
}

namespace battle {

class BattleRoleData;
class BattleStoreItemList2;
class BattleStoreWeaponItem;
class UIBattleDecorationsLayer;
class UIBattleStoreAnyDragLayer;
class UIBattleStoreBagAddCellLayer;
class UIBattleStoreBagBgLayer;
class UIBattleStoreBagDataManager;
class UIBattleStoreBagWeaponLayer;
class UIBattleStoreUnlockLayer2;

class UIBattleStoreBagForm2 : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIBattleStoreBagForm2, ui::UIFixBaseForm);

public:
    // A cell of the unlock layer and its place in that layer's list; null and -1 for none.
    struct BagCell {
        engine::Node* rect = nullptr;
        int index = -1;
    };

    VORLEK_CONTROLS(m_Trans_bg, m_Btn_Pause, m_TxtM_Distance, m_Slider_Distance, m_TxtM_KillCount, m_TxtM_HP,
                    m_TxtM_Resource, m_Btn_AdvanceRefreshGrid, m_TxtM_AdvanceRefreshGrid, m_Btn_AdvanceRefreshWeapon,
                    m_TxtM_AdvanceRefreshWeapon, m_TxtM_AdRereshButonDes, m_Btn_Refresh, m_TxtM_RefreshCost,
                    m_Btn_Start, m_Btn_SubmitDrag, m_ItemList_Bond, m_TxtM_SoldOut,
                    (UIBattleDecorationsLayer, m_DecorationsLayer), (BattleStoreItemList2, m_StoreItemList),
                    (UIBattleStoreAnyDragLayer, m_DragLayer), (UIBattleStoreUnlockLayer2, m_UnlockLayer),
                    (UIBattleStoreBagBgLayer, m_BagBgLayer), (UIBattleStoreBagWeaponLayer, m_WeaponLayer),
                    (UIBattleStoreBagAddCellLayer, m_AddCellLayer), (engine::Node, m_ButtonList));
    VORLEK_CLICKS(Btn_PauseEvent, Btn_AdvanceRefreshGridEvent, Btn_AdvanceRefreshWeaponEvent, Btn_RefreshEvent,
                  Btn_StartEvent, Btn_SubmitDragEvent);

    // A new one for each opening.
    std::shared_ptr<UIBattleStoreBagDataManager> BattleStoreBagDataManager;

    static int AdId();

    // Each redraws at once, and ends when its animations have. RefreshAll leaves the store row alone.
    base::Task<> RefreshAll();
    // New offers; `keepOwn` keeps the weapons that came out of the bag on the shelf beside them.
    base::Task<> RefreshStoreDisplay(bool keepOwn = false);
    base::Task<> RefreshUnlockLayer();
    base::Task<> RefreshWeaponLayer();
    base::Task<> RefreshBagBgLayer();
    base::Task<> RefreshDecorationsLayer();
    void RefreshResource();
    void RefreshButtonList();
    void ShowShelfText();
    // Null for the current run.
    void CheckButtonInteractable(const BattleRoleData* battleRoleData = nullptr);
    // While the tutorial's hand shows where the offers go, an offer dropped where it does not fit says so.
    void SetGuided(bool guided) { m_isGuided = guided; }
    bool IsGuided() const { return m_isGuided; }

    // --- What the tutorial points at
    ui::UIButtonSuper* GetRefreshButton() const;
    ui::UIButtonSuper* GetEnterFightBtn() const;
    int GetStoreLeftCount() const;
    // Null without offers; the weapon also when the first offer is a cell piece.
    engine::Node* GetFirstStoreItemTrans() const;
    const config::WeaponMergeConfig* GetFirstStoreWeapon() const;
    // The first cell from which the first offer's shape covers free cells only.
    BagCell GetEmptyBagItemForFirstStoreItem() const;
    // The first cell that anchors a weapon which merges with this one.
    BagCell GetCanMergeItemForFirstStoreItem(const config::WeaponMergeConfig* weaponMergeConfig) const;

protected:
    void OnOpen(const base::Any& userData) override;
    void OnStartClose() override;

private:
    enum class Guarantee { Grid, LevelTwoWeapon };

    void RefreshByAd(Guarantee guarantee);
    // The shelf is emptied at the fight, so the player's own weapons on it are named first, and kept if wanted.
    std::vector<const BattleStoreWeaponItem*> OwnOnShelf() const;
    void AskBeforeLeaving(const std::vector<const BattleStoreWeaponItem*>& own);
    void ShowOwnOnShelf();
    void Fight();
    base::Task<> ShowGuaranteed(Guarantee guarantee);
    void PlayAdFailCallback();

    bool isGuideUser = false;
    bool m_isGuided = false;
};

} // namespace battle
