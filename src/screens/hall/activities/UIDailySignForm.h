// The daily sign-in: a cycle of days with a reward each, and chests for the number of days signed in all.
#pragma once

#include "screens/hall/activities/ChestItem.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/item/ItemMono.h"

namespace config {
struct SigningConfig;
}
namespace server {
struct Signing;
}

namespace screens {

// One day of the cycle, made from its row's id.
class DailySignData : public ui::ICreate<DailySignData, int>,
                      public ui::IServerAndConfig<server::Signing, config::SigningConfig> {
public:
    int itemId = 0;
    int RequirementMax = 0; // the length of the cycle

    DailySignData& Create(int id) override;
    bool IsSigned() const;
    bool CanSignToday() const;

private:
    int DaysIntoCycle() const;
};
using DailySignDataPtr = std::shared_ptr<DailySignData>;

class AccSignData : public ui::ICreate<AccSignData, int> {
public:
    const config::SigningConfig* Config = nullptr;
    bool IsAccSign = false; // taken
    bool CanAccSign = false;

    AccSignData& Create(int id) override;
};

class DailySignItem : public ui::CommonItem {
    VORLEK_COMPONENT(DailySignItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, m_DayTmp), (ui::CommonItemList, m_CommonItemList), (engine::Node, m_FinishGo),
                    (ui::UIButtonSuper, m_SignBtn), (engine::Node, m_RedPointGo));
    VORLEK_CLICKS(OnClickSign);

    // For a tile that is in no list.
    void SingleShow(DailySignDataPtr data);
    void BindData(int currentIndex, ui::CommonItemDataPtr data) override;
    void Select(bool selected) override;

private:
    void ShowView(const config::SigningConfig& row);

    DailySignDataPtr itemData_;
};

// A reward on a day's tile. On the day that can be signed, a tap goes through it to the tile.
class AwardItemSign : public ui::ItemMono {
    VORLEK_COMPONENT(AwardItemSign, ui::ItemMono);

public:
    VORLEK_CONTROLS((engine::Node, m_SelectedGo), (ui::UIButtonSuper, m_ClickButton));

protected:
    void OnSomeFuncShow(const config::ItemConfig& row) override;
    void OnSomeFuncShow(const config::EquipmentConfig& row) override;

private:
    void ShowDay();
};

class AccSignItem : public ChestItem {
    VORLEK_COMPONENT(AccSignItem, ChestItem);

public:
    VORLEK_CONTROLS((engine::Motion, m_AnimationUI));

    void BindData(int currentIndex, ui::CommonItemDataPtr data) override;
    void Select(bool selected) override;

private:
    std::shared_ptr<AccSignData> itemData;
};

class UIDailySignForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIDailySignForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_close, m_Img_progress, m_TxtM_accDay, m_ItemList_AccSign, m_ItemList_SignDays, m_Btn_day7,
                    m_ItemList_day7award, m_Trans_finished, (screens::DailySignItem, DailySign7Item));
    VORLEK_CLICKS(Btn_closeEvent, Btn_day7Event);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    void OnRefreshUI();
    void ShowAccumulate();
    void ShowDailySign();
};

} // namespace screens
