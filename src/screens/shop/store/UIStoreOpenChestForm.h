// The opening of a chest: it shakes, bursts open and spills what was drawn, and a popup then lists it all.
#pragma once

#include "shell/util/Option.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/params/AwardData.h"

namespace config {
struct LottoConfig;
}

namespace screens {

// (item id, amount).
using DrawCost = std::pair<int, int>;
// A ticket a draw if the player has that many, else diamonds for all of them.
DrawCost TicketsOrJade(const config::LottoConfig& pool, int times);
// Asks the server and, whatever is on the screen by then, opens the chest with its answer.
void DrawFromChest(const config::LottoConfig& pool, int times, bool paidByAd);

// The form's user data, passed by value.
struct StoreOpenChestData {
    ui::ItemPairs Awards;
    std::string ChestAnimName;
    // Offers another ten draws.
    bool IsRegain = false;
    shell::Option<const config::LottoConfig*> LottoConfig;
};

class UILottoAwardUp : public engine::Component {
    VORLEK_COMPONENT(UILottoAwardUp, engine::Component);

public:
    static constexpr int MAX_DRAW_TIMES = 10;

    VORLEK_CONTROLS((engine::Node, m_DynHeightTf), (ui::CommonItemList, m_DynHeightList), (engine::Node, m_FixHeightTf),
                    (ui::CommonItemList, m_FixHeightList), (ui::UIButtonSuper, m_RegainBtn),
                    (ui::UIButtonSuper, m_CloseBtn), (engine::Node, m_EffectTf), (engine::Label, m_CostTmp),
                    (engine::Image, m_CostImage));
    VORLEK_CLICKS(OnClickClose, OnClickRefresh);
    // More items than this go into the list that scrolls.
    int m_FixedItemCount = 16;
    VORLEK_PROPERTIES(m_FixedItemCount);

    void Init(StoreOpenChestData chest);
    static DrawCost GetRegainCost(const config::LottoConfig& pool) { return TicketsOrJade(pool, MAX_DRAW_TIMES); }

private:
    StoreOpenChestData _storeOpenChestData;
};

class UIStoreOpenChestForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIStoreOpenChestForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Trans_sp, m_ItemList_award, m_Trans_AwardPopUp);

    // Begins the opening anew; without a chest the form closes.
    void RefreshData(std::optional<StoreOpenChestData> chest);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRefocus(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    void Show(const base::Any& userData);
    base::Task<> SetAnimation(base::Owner opening);
    void SpawnItem();

    std::optional<StoreOpenChestData> _storeOpenChestData;
    base::Scope m_opening;
};

} // namespace screens
