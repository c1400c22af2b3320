/*
 * Turns gem rows into the data of list items and answers questions about sockets and recutting.
 * Missing data gets a visible form: no gem becomes one placeholder row, a weapon without a row
 * gets the blade's sprite, and a socket that the server left out becomes id 0. The item classes
 * here draw what the functions build.
 */
#include "screens/character/gems/GemUtil.h"

#include "config/ConfigUtil.h"
#include "config/content/ItemTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/AttributeTables.h"
#include "config/global/BasicTables.h"
#include "playerdata/growth/EquipmentCellServerData.h"
#include "screens/character/Display.h"
#include "shell/constants/BusinessConstants.h"

namespace screens {

std::string GemEffectItemData::AttributeStr() const {
    return _attributeConfig ? GainText(_attributeConfig->Name, _amount) : "Not Socketed Yet";
}

void GemEffectItem::ShowByData() {
    SetText(m_TxtName, _data.AttributeStr());
    m_TxtName->color = _data.TextColor();
}

void GemEffectWeaponItem::ShowByData() {
    ui::SetSpriteByPrefix(Icon, _data.WeaponConfig ? _data.WeaponConfig->Icon : GemUtil::kBladeSprite);
}

void GemEffectWeaponItem::Select(bool selected) {
    CommonItem::Select(selected);
    if (selected) OpenForm(EUIFormId::UIGemEffectWeaponForm, _data.WeaponConfig ? _data.WeaponConfig : base::Any());
}

EquGemInfoData::EquGemInfoData(const config::ItemConfig* gem)
    : GemItemConfig(gem), AttributeApplyData(GemUtil::GetGemAttributeCommonItemApplyData(gem)) {}

void EquGemInfoItem::ShowByData() {
    // An empty socket hides the icon but still fills the list, with the placeholder row made in
    // the constructor.
    SetShown(Icon, _data.GemItemConfig);
    if (_data.GemItemConfig) ui::SetSpriteByPrefix(Icon, _data.GemItemConfig->Icon);
    AttributeItemList->Show(_data.AttributeApplyData);
}

namespace GemUtil {

std::vector<GemEffectItemData> GetGemAttributeCommonItemApplyData(const config::ItemConfig* gem) {
    // The default row reads "Not Socketed Yet". A gem whose attributes are all unknown or not
    // above 0 gives an empty list instead.
    if (!gem) return {GemEffectItemData{}};
    std::vector<GemEffectItemData> effects;
    for (const auto& [attribute, amount] : config::ConfigUtil::Get<std::string, float>(*gem, "Attribute", "Amount"))
        if (const auto* row = Tb().TbAttribute->GetOrDefault(attribute); row && amount > 0)
            effects.push_back({row, amount});
    return effects;
}

std::vector<GemEffectWeaponItemData> GetGemEffectWeaponConfigsItemData(const config::ItemConfig* gem) {
    std::vector<GemEffectWeaponItemData> weapons;
    // An id missing from the weapon table keeps its place as a null row.
    if (gem)
        for (const int weaponId : gem->EffectWeapon)
            weapons.push_back({Tb().TbWeapon->GetOrDefault(weaponId)});
    return weapons;
}

std::vector<int> GetSockets(int equipmentClass) {
    const auto cell =
        server::Block<playerdata::EquipmentCellServerData>().GetEquipmentSeverDataByEquipmentClass(equipmentClass);
    if (!cell) return {};
    // Works on a copy, so the padding does not reach the cell. If GemsCount were 3, {12} would
    // become {12, 0, 0}, and a fourth id would be cut off.
    std::vector<int> sockets = cell->gems;
    sockets.resize(shell::BusinessConstants::Common::GemsCount);
    return sockets;
}

// Id 0 would match an empty socket, so the question makes sense for a real gem id.
bool GetIsHasSameGemInEquipment(int gemItemId, int equipmentClass) {
    return server::Contains(GetSockets(equipmentClass), gemItemId);
}

bool CanRebuild(const config::ItemConfig& gem) {
    return gem.ItemQuality >= Tb().TbBasic->GetIntValue(shell::BusinessConstants::BasicName::MIN_GEM_REBUILD_QUALITY);
}

} // namespace GemUtil
} // namespace screens
