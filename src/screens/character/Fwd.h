// What the headers of the character screens name without needing its definition.
#pragma once

#include <memory>

namespace config {
struct AttributeConfig;
struct AvatarConfig;
class AvatarTypeConfigData;
struct CardConfig;
struct EquipmentConfig;
struct EquipmentSuitConfig;
struct HeroBreakConfig;
struct HeroConfig;
struct HeroUpgradeConfig;
struct ItemConfig;
struct StrengthSuitConfig;
struct TalentConfig;
struct WeaponBreakConfig;
struct WeaponConfig;
struct WeaponMergeConfig;
struct WeaponUpgradeConfig;
} // namespace config

namespace playerdata {
class AvatarTypeServerData;
}

namespace server {
struct Equipment;
struct EquipmentCell;
struct Hero;
struct Item;
struct Params;
struct Weapon;
} // namespace server

namespace ui {
class PaymentTab;
class QualityFontTMP;
class UICharacterComp;
class UISelection;
class UIStarComp;
} // namespace ui

namespace screens {

using EquipmentPtr = std::shared_ptr<server::Equipment>;
using EquipmentCellPtr = std::shared_ptr<server::EquipmentCell>;
using ItemPtr = std::shared_ptr<server::Item>;

} // namespace screens
