// The rewards for today's boss damage: one page for the player's own, and one for the whole club's.
#pragma once

#include "engine/render/Sprite.h"
#include "screens/social/SocialUtil.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace config {
struct AllianceBossConfig;
}

namespace screens {

// One reward with the damage and status it had when the item was built. Nothing updates it later;
// the form makes new ones.
struct AllianceBossTaskItemData {
    AllianceBossTaskItemData() = default;
    explicit AllianceBossTaskItemData(const config::AllianceBossConfig* taskConfig);

    // Points to a row of the config table and does not own it. Drawing and claiming both
    // dereference it without a check.
    const config::AllianceBossConfig* TaskConfig = nullptr;
    // Stays so unless the constructor finds the reward claimed or its requirement met.
    social::TaskItemStatus ItemStatus = social::TaskItemStatus::Progressing;
    int DamageAmount = 0;
    int TaskType = 0;
};

// Draws one reward, and claims through its button.
class AllianceBossTaskItem : public ui::DataItem<AllianceBossTaskItemData> {
    VORLEK_COMPONENT(AllianceBossTaskItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _taskDescription), (engine::Label, _taskProgressText),
                    (engine::Slider, _taskProgress), (engine::Node, _statusIconFinish),
                    (ui::UIButtonSuper, _statusBtnGetAward), (ui::UIButtonSuper, _statusBtnToDo),
                    (ui::CommonItemList, _itemListAward));
    VORLEK_CLICKS(Claim);

    void ShowByData() override;
};

class UIAllianceBossTaskForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIAllianceBossTaskForm, ui::UIFixBaseForm);

public:
    // The table's requirement types, which number the pages too.
    static constexpr int kOwnDamage = 1, kClubDamage = 2;

    VORLEK_CONTROLS(m_Btn_close, m_Btn_AlliancePage, m_Btn_PersonPage, m_TxtM_title, m_ItemList_Tasks);
    VORLEK_CLICKS(Btn_closeEvent, Btn_AlliancePageEvent, Btn_PersonPageEvent);
    // The looks of the current page's tab and of the other one.
    engine::SpritePtr _pageOpen, _pageUnOpen;
    VORLEK_PROPERTIES(_pageOpen, _pageUnOpen);

    // Public because a reward row calls it when its claim is answered.
    void Refresh();

protected:
    void OnOpen(const base::Any& userData) override;

private:
    // Changed by the two page buttons alone. OnOpen does not reset it, so a form that is opened
    // again shows the page it was left on.
    int _currentIndex = kOwnDamage;
};

} // namespace screens
