// The canteen: the meals that wait on the table, each worth some stamina, and the time to the next. Meal hours are
// those of UTC+8.
#pragma once

#include "base/Json.h"
#include "engine/render/Sprite.h"
#include "screens/hall/activities/Ticker.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace screens {

struct MealItemData {
    MealItemData() = default;
    explicit MealItemData(int stamp);

    int TimeStamp = 0; // when it was cooked; 0 for no meal
    std::string TitleStr;
    std::string DeadlineStr;
    int AwardAmount = 0;
};

class MealItem : public ui::DataItem<MealItemData> {
    VORLEK_COMPONENT(MealItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, expireTime), (engine::Label, awardNum), (engine::Label, titleText),
                    (engine::Image, foodImg));
    engine::SpritePtr breakfastSpr, lunchSpr, supperSpr;
    VORLEK_PROPERTIES(breakfastSpr, lunchSpr, supperSpr);

    void ShowByData() override;
    void Select(bool selected) override;
};

class UICanteenForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UICanteenForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_TxtM_DeadLineText, m_TxtM_StoreLimit, m_ItemList_Food, m_Btn_Exit, m_Btn_GetAward);
    VORLEK_CLICKS(Btn_ExitEvent, Btn_GetAwardEvent);

protected:
    void OnInit(const base::Any& userData) override;
    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    void RefreshOnGetAward();
    void Refresh();
    void ShowNextMakingItem();
    void SetDataForEnd(const base::Json& mealHours);
    void SetLeftTime();

    int maxStoreCount = 0;
    Ticker nextFoodRefreshTimerId;
    int endClosest = 0; // the hour of the next meal
};

} // namespace screens
