// The player's invite code, and the rewards for friends who have used it.
#pragma once

#include "screens/social/SocialUtil.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace config {
// A declaration is enough here, as the header handles the row by pointer alone; code that reads
// its fields needs the table's header.
struct InviteConfig;
}

namespace screens {

struct InviteItemData {
    InviteItemData() = default;
    // Members are initialised in the order they are declared, and CheckIsGet reads InviteConfig,
    // so that field must stay above TaskItemStatus.
    explicit InviteItemData(const config::InviteConfig* row) : InviteConfig(row), TaskItemStatus(CheckIsGet()) {}

    // Points to a row it does not own, which must outlive this data. It is null after default
    // construction, and CheckIsGet must not be called then.
    const config::InviteConfig* InviteConfig = nullptr;
    // Worked out once, at construction; newer invite data shows only in newly built rows.
    social::TaskItemStatus TaskItemStatus = social::TaskItemStatus::Progressing;

    social::TaskItemStatus CheckIsGet() const;
};

class InviteItem : public ui::DataItem<InviteItemData> {
    VORLEK_COMPONENT(InviteItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, _taskDescription), (ui::UIButtonSuper, _statusBtnGetAward),
                    (ui::UIButtonSuper, _statusBtnToDo), (engine::Node, _statusGoCompeleted),
                    (ui::CommonItemList, _itemListAward));
    VORLEK_CLICKS(OnBtnGetAward);

    void ShowByData() override;

private:
    void CheckShow();
};

class UIInviteForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIInviteForm, ui::UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_ItemList_SelfAward, m_TxtM_Num, m_TxtM_InviteCode, m_Btn_Copy, m_Btn_Invite, m_Btn_Close);
    VORLEK_CLICKS(Btn_CopyEvent, Btn_InviteEvent, Btn_CloseEvent);

protected:
    void OnOpen(const base::Any& userData) override;
    void OnRegisterEvent() override;

private:
    void OnRefresh() { Refresh(); }
    void Refresh();
};

} // namespace screens
