/*
 * Draws a worn piece with a quality sprite for each gem in its cell, or hides its parts when
 * nothing is worn. The data object brings the piece, cell and optional position, and ShowByData
 * applies them on each draw.
 */
#include "screens/character/equipment/CharacterEquItem.h"

#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "screens/character/Display.h"
#include "server/records/ItemRecords.h"
#include "shell/constants/BusinessConstants.h"
#include "ui/item/ItemMono.h"

namespace screens {

// The piece must not be null. The initialisers read the member because the parameter is already
// moved from, so Equipment has to stay declared first.
CharacterEquItemData::CharacterEquItemData(EquipmentPtr equipment, EquipmentCellPtr equipmentCell)
    : Equipment(std::move(equipment)), EquipmentConfig(Tb().TbEquipment->GetOrDefault(Equipment->equipment_id)),
      EquipmentClass(Equipment->equipment_class), _equipmentCell(std::move(equipmentCell)) {}

EquipmentCellPtr CharacterEquItemData::GetEquipmentCell() {
    if (!_equipmentCell && Equipment) _equipmentCell = Equipment->GetEquipmentCell();
    return _equipmentCell;
}

void CharacterEquItemData::SetPosition(float x, float y, float z) {
    position = {x, y, z};
    IsForcePosition = true;
}

void CharacterEquItem::ShowByData() {
    // An empty place shows nothing of its own: what lies under it says what goes there.
    const bool isWorn = _data.Equipment != nullptr;
    SetShown(ItemMono, isWorn);
    for (const auto& pip : StartImgList)
        SetShown(pip, isWorn);
    if (!isWorn) return;
    const EquipmentCellPtr cell = _data.GetEquipmentCell();
    // Each gem indexes a pip below, so a cell of another size is turned away first.
    if (!cell || cell->gems.size() != shell::BusinessConstants::Common::GemsCount)
        return Logger::Error("equipmentCell is null or its gems count is wrong");
    if (_data.IsForcePosition) GetNode()->SetLocalPosition(_data.position);
    ItemMono->InitWithEquimpent(_data.Equipment);
    for (std::size_t socket = 0; socket < cell->gems.size(); ++socket) {
        // Id 0 is an empty socket and draws quality 0; an unknown non-zero id ends the drawing
        // with an error.
        const config::ItemConfig* gem = Tb().TbItem->GetOrDefault(cell->gems[socket]);
        if (!gem && cell->gems[socket] != 0) return Logger::Error("gemItemConfig is null");
        SetQualitySprite(StartImgList.at(socket), QualityPrefix::Gem, gem ? gem->ItemQuality : 0);
    }
}

} // namespace screens
