// The entries of the drop-downs that filter the bag and pick pieces to dismantle, and their rows.
#pragma once

#include "ui/widgets/UISelection.h"

namespace screens {

class FilterEntry : public ui::ISelectionItemData {
public:
    FilterEntry(std::string title, bool isLast) : _isLast(isLast), _title(std::move(title)) {}

    bool GetIsLast() const override { return _isLast; }
    std::string GetTitle() const override { return _title; }
    base::Color GetSelectColor() const override { return base::Color::Rgb(0xFFE035); }

private:
    bool _isLast;
    std::string _title;
};

class EquSelectionItemData : public FilterEntry {
public:
    EquSelectionItemData(std::string title, bool isLast, int customerInt)
        : FilterEntry(std::move(title), isLast), CustomerInt(customerInt) {}

    base::Any GetCustomerData() const override { return CustomerInt; }

    const int CustomerInt;
};

// Its drop-down stays open, so that the player can leaf through the classes.
class GemSelectionItemData : public FilterEntry {
public:
    GemSelectionItemData(std::string iconPath, std::string title, bool isLast, int equipmentClass)
        : FilterEntry(std::move(title), isLast), EquipmentClass(equipmentClass), _iconPath(std::move(iconPath)) {}

    std::string GetIconPath() const override { return _iconPath; }
    bool GetIsAutoCloseOnSelect() const override { return false; }
    base::Any GetCustomerData() const override { return EquipmentClass; }

    const int EquipmentClass;

private:
    std::string _iconPath;
};

class EquSelectionItem : public ui::UISelectionItem {
    VORLEK_COMPONENT(EquSelectionItem, ui::UISelectionItem);
};

class GemSelectionItem : public ui::UISelectionItem {
    VORLEK_COMPONENT(GemSelectionItem, ui::UISelectionItem);
};

} // namespace screens
