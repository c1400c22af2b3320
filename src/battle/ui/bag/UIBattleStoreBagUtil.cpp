/*
 * Looks up the open bag form and hands out its layers, shelf and data manager, so the parts can
 * work together without holding pointers to one another. The form is asked for again on each call,
 * and nothing is cached here that could outlast an opening. The rest turns positions into bag
 * cells by searching for the nearest one, measures grids and the open part of the bag, and plays
 * the merge effect.
 */
#include "battle/ui/bag/UIBattleStoreBagUtil.h"

#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/Settings.h"
#include "battle/ui/bag/BagLayers.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/UIBattleStoreBagForm2.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/Flow.h"
#include "shell/constants/SoundId.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/SceneUtil.h"
#include "startup/runtime/AssetUtility.h"
#include "ui/UIExtension.h"
#include "ui/effects/UIEffectManager.h"
#include "ui/list/CommonItemList.h"

namespace battle::UIBattleStoreBagUtil {
namespace {

// In world units: how near a point must be to count as on a cell, and what rounding may add to a distance.
constexpr float kOnCell = 0.1f;
constexpr float kRounding = 1e-4f;
constexpr float kMergeEffectSeconds = 0.86f;

// The one place where a closed bag is noticed: Deref refuses a null form, so the accessors below
// can go straight to its controls.
UIBattleStoreBagForm2& Form() {
    return base::Deref(GetForm2());
}

} // namespace

UIBattleStoreBagForm2* GetForm2() {
    return ui::UIExtension::GetUI<UIBattleStoreBagForm2>(ui::EUIFormId::UIBattleStoreBag2Form);
}

UIBattleStoreBagDataManager& GetBattleStoreDataManager() {
    // Checked a second time because the form has no manager until its OnOpen has made one. Each
    // opening replaces it, so a reference must not be kept from one opening to the next.
    return base::Deref(Form().BattleStoreBagDataManager);
}

BattleStoreItemList2& GetStoreItemList2() {
    return *Form().m_StoreItemList;
}

UIBattleStoreBagWeaponLayer& GetWeaponLayer2() {
    return *Form().m_WeaponLayer;
}

UIBattleStoreBagAddCellLayer& GetAddCellLayer2() {
    return *Form().m_AddCellLayer;
}

UIBattleStoreUnlockLayer2& GetUnlockLayer2() {
    return *Form().m_UnlockLayer;
}

UIBattleStoreBagBgLayer& GetBagBgLayer() {
    return *Form().m_BagBgLayer;
}

UIBattleStoreAnyDragLayer& GetDragLayer() {
    return *Form().m_DragLayer;
}

void AddToDragLayer(PieceDataPtr weaponItemData, base::Vec2 position) {
    GetDragLayer().AddToLayer(std::move(weaponItemData), position);
}

void OnDragLayerMove(const engine::PointerEvent& eventData) {
    GetDragLayer().OnDrag(eventData);
}

void OnDragLayerUp(const engine::PointerEvent&) {
    GetDragLayer().OnPointUp();
}

base::Vec2 GetDragingItemPosition() {
    // The piece's own position, not the finger's. Weapons pushed out of the bag start their way to
    // the shelf from here.
    return GetDragLayer().m_BattleStoreWeaponItem->Position();
}

base::Vec2 GetDragingItemFirstVisibleCellPosition() {
    return GetDragLayer().GetDragingItemFirstVisibleCellPosition();
}

const config::ShapeConfig& GetShapeConfigByWeaponMergeConfig(const config::WeaponMergeConfig& weaponMergeConfig) {
    // The shape belongs to the weapon, not to the merge row, so rows that share an EquipmentId
    // share a shape, whatever their level.
    return config::Tb().Shape->Get(config::Tb().TbWeapon->Get(weaponMergeConfig.EquipmentId).Shape);
}

UnlockBox GetCurrentUnlockInfo2() {
    // Starts inside out, with high minima and zero maxima, so the first open cell sets the minima.
    // Open cells at (2,1), (2,2) and (3,1) give rows 2 to 3 and columns 1 to 2. With no open cell
    // the box stays inside out, its minRow above its maxRow.
    UnlockBox box{100, BagColumns(), 0, 0};
    for (const auto& row : RoleData().CurrentBagMergeList2)
        for (const BattleStoreCellObjcet& cell : row)
            if (cell.Status != BattleStoreCellStatus::Lock)
                box = {std::min(box.minRow, cell.row), std::min(box.minCol, cell.col), std::max(box.maxRow, cell.row),
                       std::max(box.maxCol, cell.col)};
    return box;
}

bool IsCross(const engine::Node* rt1, const engine::Node* rt2) {
    return shell::Util::Overlaps(rt1, rt2);
}

NearestCell GetNearestCellForItemList(const ui::CommonItemList* itemList, base::Vec2 position) {
    NearestCell nearest;
    if (!itemList) return nearest;
    for (auto* cell : itemList->GetAllItem<BattleStoreCellItem>()) {
        const base::Vec2 offset = cell->Position() - position;
        // A later cell has to be nearer by more than the rounding margin. At distances 0.30000 and
        // 0.29995 the earlier cell stays, so noise in the last digits cannot change which of two
        // equally near cells is chosen.
        if (!nearest.nearestItem || glm::length(offset) < glm::length(nearest.offset) - kRounding)
            nearest = {cell, offset};
    }
    return nearest;
}

BagPos GetRowAndColByPositionForItemList(const ui::CommonItemList* itemList, base::Vec2 position) {
    const auto [cell, offset] = GetNearestCellForItemList(itemList, position);
    // The distance is measured straight, not by axis: an offset of (0.06, 0.06) is about 0.085
    // long and counts, while (0.08, 0.08) is about 0.113 and gives kNoBagPos. A null or empty list
    // gives kNoBagPos as well.
    return cell && glm::length(offset) < kOnCell ? cell->Data().Pos() : kNoBagPos;
}

BagPos GetBagPosUnder(const BattleStoreCellItem& cell) {
    return GetRowAndColByPositionForItemList(GetBagBgLayer().m_ItemList, cell.Position());
}

base::Vec2 GetGridSize(const engine::GridLayout& grid, int rows, int cols) {
    // Columns make the width, so they come first. Gaps lie only between cells: 2 rows and 3
    // columns of 100 by 100 cells with a spacing of 10 measure 320 by 210. Both counts must be at
    // least 1, or a negative gap is added.
    const base::Vec2 cells(cols, rows);
    return grid.cellSize * cells + grid.spacing * (cells - 1.0f);
}

// Starts the sound and the effect together, with the effect at depth 0.
void ShowMergeEffect(base::Vec2 position, engine::Node*) {
    using shell::CustomGameEntry::Get;
    Get<shell::SoundManager>()->PlaySound(shell::BusinessConstants::SoundId::Effect::WeaponMerge);
    Get<ui::UIEffectManager>()->SpawnEffect(
        startup::AssetUtility::Entity::GetEntityAsset("BusinessAssets", "UIEffect/eff_merge_SkeletonData"),
        base::Vec3(position, 0), kMergeEffectSeconds);
}

} // namespace battle::UIBattleStoreBagUtil
