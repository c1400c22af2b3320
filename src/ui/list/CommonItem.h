// The rows and records of CommonItemList. A record wraps any value; most row classes derive from DataItem and only say
// how that value is drawn:
//
//     class MailItem : public ui::DataItem<std::shared_ptr<Mail>> {
//         VORLEK_COMPONENT(MailItem, ui::CommonItem);
//         VORLEK_CONTROLS(m_TxtM_Title);
//         void ShowByData() override { m_TxtM_Title->SetText(_data->title); }
//     };
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "ui/ControlKinds.h"
#include "ui/list/Item.h"

#include <memory>

namespace ui {

class CommonItem;
struct CommonItemData;
using CommonItemDataPtr = std::shared_ptr<CommonItemData>;
// Given the row's index, whether it is now the selected one, and the row. Every row hears of every selection.
using SelectedAction = base::Action<int, bool, CommonItem*>;

struct CommonItemData {
    // Draws the row, for screens whose rows have no class of their own.
    base::Action<int, CommonItem*> OnBindDataAction;
    SelectedAction OnSelectedAction;
    base::Any mData;

    static CommonItemDataPtr Create(base::Any data, SelectedAction onSelected = {});

    // T's default if the record is empty; throws if it holds another type.
    template <class T>
    T GetData() const {
        return mData.HasValue() ? mData.As<T>() : T{};
    }
    template <class T>
    bool TryGetData(T& data, const T& defaultData = {}) const {
        const bool fits = !mData.HasValue() || mData.Is<T>();
        data = fits ? GetData<T>() : defaultData;
        return fits;
    }
};

class CommonItem : public Item<CommonItemDataPtr> {
    VORLEK_COMPONENT(CommonItem, engine::Component);

public:
    // Optional: shown while the row is the selected one.
    base::Ref<engine::Node> SelectedMark;
    VORLEK_PROPERTIES(SelectedMark);

    CommonItemDataPtr GetData() const override { return _itemData; }
    // Without a record the row is reset.
    void BindData(int currentIndex, CommonItemDataPtr data) override;
    void Reset(int currentIndex) override {}
    void Select(bool selected) override;
    // The button on the row's own node.
    engine::Button* GetClickButton() override;

    int Index() const { return _currentIndex; }

protected:
    CommonItemDataPtr _itemData;
    int _currentIndex = 0;
};

// A row that keeps its record's value, of exactly the type T, in _data and draws it in ShowByData.
template <class T>
class DataItem : public CommonItem {
public:
    void BindData(int currentIndex, CommonItemDataPtr data) override {
        CommonItem::BindData(currentIndex, data);
        if (!data) return;
        _data = data->GetData<T>();
        ShowByData();
    }

    const T& Data() const { return _data; }
    virtual void ShowByData() = 0;

protected:
    T _data{};
};

} // namespace ui
