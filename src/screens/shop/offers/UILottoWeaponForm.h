// The weapon lottery, and the sheet of its odds.
#pragma once

#include "base/Json.h"
#include "ui/display/QualityFont.h"
#include "ui/form/UIFixBaseForm.h"

namespace config {
struct LottoConfig;
}

namespace screens {

class UILottoWeaponForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UILottoWeaponForm, ui::UIFixBaseForm);

public:
    // Not only the size of the large draw: DrawLotto compares its count with this to choose
    // between the two prices.
    static constexpr int MAX_DRAW_TIMES = 10;

    VORLEK_CONTROLS(m_Trans_bg, m_Btn_free, m_TxtM_free, m_Btn_probality, m_Btn_help, m_TxtM_Count, m_Btn_One,
                    m_Img_OneCost, m_TxtM_OneCost, m_Btn_Ten, m_Img_TenCost, m_TxtM_TenCost, m_Btn_Exit,
                    m_Trans_Lottoing, m_Ske_Machine, (ui::QualityFontTMP, m_QualityText));
    VORLEK_CLICKS(Btn_freeEvent, Btn_probalityEvent, Btn_helpEvent, Btn_OneEvent, Btn_TenEvent, Btn_ExitEvent);
    // These wobble.
    std::vector<base::Ref<engine::Node>> m_IconTfs;
    VORLEK_PROPERTIES(m_IconTfs);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnResume() override;
    void OnRegisterEvent() override;

private:
    // Redraws everything and recomputes both prices, so it must run before a paid draw.
    void ShowView();
    void DrawLotto(int times, bool isFree);
    // Waits on its own delay, independent of SetAnimation, and either of them may lift the cover
    // first.
    base::Task<> CoverWhileDrawing();
    base::Task<> SetAnimation(base::Json awards);

    // Null until OnOpen finds a pool, and still null if there is none, so whatever uses it checks
    // first.
    const config::LottoConfig* _lottoConfig = nullptr;
    // (item id, amount)
    std::pair<int, int> _oneCostPrice, _tenCostPrice;
};

class UILottoWeaponProbabilityForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UILottoWeaponProbabilityForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_title, m_Trans_ProbabilityLayout, m_Trans_TextItem, m_CGridS_weapon);
    VORLEK_CLICKS(Btn_CloseEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    // Item ids, sorted by falling quality. The grid's callback indexes into them, so they must
    // stay in step with the count given to the grid.
    std::vector<int> _items;
};

} // namespace screens
