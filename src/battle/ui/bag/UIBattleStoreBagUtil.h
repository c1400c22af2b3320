// How the parts of the merge bag find each other, and the geometry they share. Positions are x and y in the interface's
// world. All but GetForm2 and the pure functions throw while the bag is not open.
#pragma once

#include "base/Math.h"

#include <memory>
#include <utility>

namespace config {
struct ShapeConfig;
struct WeaponMergeConfig;
} // namespace config
namespace engine {
class GridLayout;
class Node;
struct PointerEvent;
} // namespace engine
namespace ui {
class CommonItemList;
}

namespace battle {

class BattleStoreCellItem;
class BattleStoreItemList2;
class UIBattleStoreAnyDragLayer;
class UIBattleStoreBagAddCellLayer;
class UIBattleStoreBagBgLayer;
class UIBattleStoreBagDataManager;
class UIBattleStoreBagForm2;
class UIBattleStoreBagWeaponLayer;
class UIBattleStoreUnlockLayer2;
struct BattleStoreWeaponItemData;

// (row, column), counted from the top left.
using BagPos = std::pair<int, int>;
inline constexpr BagPos kNoBagPos{-1, -1};
// How long anything in the bag glides or fades, in unscaled seconds.
inline constexpr float kBagAnimationDuration = 0.2f;

namespace UIBattleStoreBagUtil {

// Null while the bag is not open.
UIBattleStoreBagForm2* GetForm2();
UIBattleStoreBagDataManager& GetBattleStoreDataManager();
BattleStoreItemList2& GetStoreItemList2();
UIBattleStoreBagWeaponLayer& GetWeaponLayer2();
UIBattleStoreBagAddCellLayer& GetAddCellLayer2();
UIBattleStoreUnlockLayer2& GetUnlockLayer2();
UIBattleStoreBagBgLayer& GetBagBgLayer();
UIBattleStoreAnyDragLayer& GetDragLayer();

// --- The floating piece
void AddToDragLayer(std::shared_ptr<BattleStoreWeaponItemData> weaponItemData, base::Vec2 position);
void OnDragLayerMove(const engine::PointerEvent& eventData);
void OnDragLayerUp(const engine::PointerEvent& eventData);
base::Vec2 GetDragingItemPosition();
base::Vec2 GetDragingItemFirstVisibleCellPosition();

// --- The grid
const config::ShapeConfig& GetShapeConfigByWeaponMergeConfig(const config::WeaponMergeConfig& weaponMergeConfig);

// Inclusive.
struct UnlockBox {
    int minRow, minCol, maxRow, maxCol;
};
UnlockBox GetCurrentUnlockInfo2();

// --- Geometry
// Rectangles that only touch do not cross.
bool IsCross(const engine::Node* rt1, const engine::Node* rt2);

struct NearestCell {
    BattleStoreCellItem* nearestItem = nullptr;
    // From the point to the cell.
    base::Vec2 offset{0, 0};
};
// The earlier cell wins a tie.
NearestCell GetNearestCellForItemList(const ui::CommonItemList* itemList, base::Vec2 position);
// The cell whose top left corner is at the point.
BagPos GetRowAndColByPositionForItemList(const ui::CommonItemList* itemList, base::Vec2 position);
// The background cell that a cell of a piece lies on.
BagPos GetBagPosUnder(const BattleStoreCellItem& cell);
// In canvas units.
base::Vec2 GetGridSize(const engine::GridLayout& grid, int rows, int cols);

void ShowMergeEffect(base::Vec2 position, engine::Node* parent = nullptr);

} // namespace UIBattleStoreBagUtil
} // namespace battle
