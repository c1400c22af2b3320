// A worn piece with a pip for each of its sockets, on the character screen and on other players' profiles.
// In a layout: <WornSlot>.
#pragma once

#include "base/Math.h"
#include "screens/character/Fwd.h"
#include "ui/list/CommonItem.h"

namespace screens {

class CharacterEquItemData {
public:
    CharacterEquItemData() = default;
    // Without a cell, the player's own is used.
    explicit CharacterEquItemData(EquipmentPtr equipment, EquipmentCellPtr equipmentCell = nullptr);
    // The place of a class that nothing is worn in.
    explicit CharacterEquItemData(int equipmentClass) : EquipmentClass(equipmentClass) {}

    EquipmentCellPtr GetEquipmentCell();
    void SetPosition(float x, float y, float z);

    EquipmentPtr Equipment;
    const config::EquipmentConfig* EquipmentConfig = nullptr;
    int EquipmentClass = 0;
    base::Vec3 position{0, 0, 0};
    bool IsForcePosition = false;

private:
    EquipmentCellPtr _equipmentCell;
};

class CharacterEquItem : public ui::DataItem<CharacterEquItemData> {
    VORLEK_COMPONENT(CharacterEquItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((ui::ItemMono, ItemMono));
    std::vector<base::Ref<engine::Image>> StartImgList;
    VORLEK_PROPERTIES(StartImgList);

    void ShowByData() override;
};

} // namespace screens
