// One mail and its attachments. A mail that has none is marked as read by being opened.
#pragma once

#include "base/Json.h"
#include "server/records/MailRecords.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace config {
struct ItemConfig;
}

namespace screens {

class MailAwardItemData {
public:
    MailAwardItemData() = default;
    MailAwardItemData(int itemId, int count);

    int ItemCount() const { return _count; }

private:
    int _itemId = 0;
    int _count = 0;

public:
    const config::ItemConfig* ItemConfig = nullptr;
};

// An attachment as a bare icon and count, for layouts that want no item tile.
class MailAwardItem : public ui::DataItem<MailAwardItemData> {
    VORLEK_COMPONENT(MailAwardItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, Icon), (engine::Label, TextCount));

    void ShowByData() override;
};

class UIMailDetailForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIMailDetailForm, ui::UIFixBaseForm);

public:
    // The user data, by value.
    struct MailDetailFormData {
        int mailId = 0;
        bool isPublicMail = false;
    };

    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_Title, m_TxtM_Content, m_Btn_Get, (ui::CommonItemList, AwardList));
    VORLEK_CLICKS(Btn_CloseEvent, Btn_GetEvent);

protected:
    void OnOpen(const base::Any& userData) override;

private:
    void RefreshData();
    void OnClaimed(const base::Json& awards);

    int _mailId = 0;
    bool _isPublicMail = false;
    std::shared_ptr<server::Mail> _mail;
};

} // namespace screens
