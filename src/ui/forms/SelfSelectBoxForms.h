// Chests whose contents are listed in their item row: one form to share the player's chests out among the choices,
// and one that only shows what is inside.
#pragma once

#include "base/Json.h"
#include "ui/form/UIFixBaseForm.h"
#include "ui/item/ItemMonoData.h"

namespace ui {

struct SelfSelectBoxItemData {
    int ItemId = 0;
    ItemRow Row;
    // How many chests go to this choice.
    int SelectNum = 0;

    static std::shared_ptr<SelfSelectBoxItemData> Create(int itemId);
};

// Its index is the choice's number on the server.
class SelfSelectBoxItem : public DataItem<std::shared_ptr<SelfSelectBoxItemData>> {
    VORLEK_COMPONENT(SelfSelectBoxItem, CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _icon), (engine::Image, _iconBg), (engine::Label, _numText),
                    (engine::Label, _nameText));
    VORLEK_CLICKS(OnPlusBtn, OnMinusBtn);

    void ShowByData() override;

private:
    void SetCount(int count);
};

// User data: the chest's ItemMonoDataPtr.
class UISelfSelectBoxForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UISelfSelectBoxForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_title, m_Img_bg, m_Img_icon, m_TxtM_num, m_ItemList_SelfAward, m_TxtM_Count,
                    m_Btn_Ensure, m_Btn_Return);
    VORLEK_CLICKS(Btn_CloseEvent, Btn_EnsureEvent, Btn_ReturnEvent);

    // Chests shared out so far, and chests owned.
    int TotalSelectNum = 0;
    int ItemCount = 0;

    // The character screen lies above this folder, and hands in its way of redrawing its bag.
    static void SetRefreshCharacterAction(base::Action<> refreshCharacterUI);

    void Refresh(const ItemMonoData& chest);
    void OnSelectNumChange();

protected:
    void OnOpen(const base::Any& userData) override;

private:
    std::vector<std::pair<int, int>> Choices() const;
    void SuccessCallBack(const base::Json& reply);

    int _itemId = 0;
};

struct SelfSelectBoxDetailItemData {
    ItemRow Row;
    std::int64_t ItemCount = 0;
};

class SelfSelectBoxDetailItem : public DataItem<SelfSelectBoxDetailItemData> {
    VORLEK_COMPONENT(SelfSelectBoxDetailItem, CommonItem);

public:
    VORLEK_CONTROLS((engine::Image, _icon), (engine::Image, _iconBg), (engine::Label, _numText));

    void ShowByData() override;
};

// User data: a ChestContentsData.
class UISelfSelectBoxDetailForm : public UIFixBaseForm {
    VORLEK_COMPONENT(UISelfSelectBoxDetailForm, UIFixBaseForm);

public:
    VORLEK_CONTROLS(m_Btn_Close, m_TxtM_Title, m_Img_bg, m_Img_icon, m_TxtM_num, m_ItemList_SelfAward, m_TxtM_Des);
    VORLEK_CLICKS(Btn_CloseEvent);

    void Refresh(int itemId, int amount);

protected:
    void OnOpen(const base::Any& userData) override;
};

} // namespace ui
