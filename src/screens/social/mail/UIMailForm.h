// The mailbox: public mail first, then the player's own. It fills itself whenever it comes to the front.
#pragma once

#include "engine/render/Sprite.h"
#include "server/records/MailRecords.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/list/CommonItem.h"

namespace screens {

struct UIMailItemData {
    UIMailItemData() = default;
    explicit UIMailItemData(const std::shared_ptr<server::Mail>& mail);

    // Held by value, so a row does not read its mail through the shared pointer the constructor
    // takes. In this struct the bare name Mail means the member, so the type needs its server::
    // prefix.
    server::Mail Mail;
    // Set once the mail has been read.
    bool IsShowRedPoint = false;
    bool IsHasAward = false;
};

class UIMailItem : public ui::DataItem<UIMailItemData> {
    VORLEK_COMPONENT(UIMailItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((ui::UIButtonSuper, button), (engine::Image, icon), (engine::Label, title), (engine::Label, date),
                    (engine::Label, expireTime), (engine::Label, content), (engine::Label, readStatus),
                    (engine::Image, itemBG), (engine::Node, RedDotGo));
    // The macro above declares the controls from its own list; these sprites are ordinary members
    // and are named again in VORLEK_PROPERTIES, so adding or renaming one takes both lines.
    engine::SpritePtr IconRead, IconUnRead, readSprite, unreadSprite, IconAward;
    VORLEK_PROPERTIES(IconRead, IconUnRead, readSprite, unreadSprite, IconAward);

    void ShowByData() override;
};

class UIMailForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UIMailForm, ui::UIFixBaseForm);

public:
    // A name in parentheses comes with its type; the bare ones, such as m_Btn_Close, are given
    // none here.
    VORLEK_CONTROLS(m_Btn_Close, m_Btn_Get, m_Img_RedDot, m_Btn_Delete, (ui::CommonItemList, _mailItemList),
                    (engine::Node, EmptyObject));
    VORLEK_CLICKS(Btn_CloseEvent, Btn_GetEvent, Btn_DeleteEvent);

protected:
    void OnReveal() override;

private:
    void RefreshUI();
    void OnSelectItem(int index);
};

} // namespace screens
