// A drop-down list. Its owner fills it once and calls Show from its own button; a tap beside the list hides it.
// In a layout: <DropDown>.
#pragma once

#include "base/Math.h"
#include "ui/list/CommonItem.h"

namespace ui {

class ISelectionItemData {
public:
    virtual ~ISelectionItemData() = default;

    // The last entry has no line under it.
    virtual bool GetIsLast() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual std::string GetIconPath() const { return {}; }
    virtual base::Color GetCommonColor() const { return base::kWhite; }
    virtual base::Color GetSelectColor() const { return base::Color::Rgb(0xFFE55C); }
    virtual bool GetIsAutoCloseOnSelect() const { return true; }
    virtual base::Any GetCustomerData() const { return {}; }
};

using SelectionItemDataPtr = std::shared_ptr<ISelectionItemData>;

class UISelection : public engine::Component {
    VORLEK_COMPONENT(UISelection, engine::Component);

public:
    using SelectAction = base::Action<int, const SelectionItemDataPtr&>;

    VORLEK_CONTROLS((CommonItemList, ItemList), (UIButtonSuper, CoverBg));
    // Optional: the text of the owner's button, which follows the selection.
    base::Ref<engine::Label> m_btnText;
    VORLEK_PROPERTIES(m_btnText);

    int SelectedIndex = 0;

    // Selects the first entry, which runs the action, and leaves the list hidden.
    void InitData(std::vector<SelectionItemDataPtr> entries, SelectAction selectAction);
    void Show() { GetNode()->SetActive(true); }
    void Hide() { GetNode()->SetActive(false); }
    bool IsShowing() const { return GetNode()->ActiveSelf(); }
    VORLEK_HANDLERS(Show, Hide);

protected:
    void OnCreate() override;

private:
    void OnSelectItem(int index);

    SelectAction _selectAction;
};

class UISelectionItem : public DataItem<SelectionItemDataPtr> {
    VORLEK_COMPONENT(UISelectionItem, CommonItem);

public:
    VORLEK_CONTROLS((engine::Label, TxtTitle), (engine::Node, line), (engine::Node, SelectIcon));
    base::Ref<engine::Image> Icon;
    VORLEK_PROPERTIES(Icon);

    void ShowByData() override;
    void Select(bool selected) override;
};

} // namespace ui
