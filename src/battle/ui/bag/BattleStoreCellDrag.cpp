// Picking a piece up, and deciding where it goes. A drop changes the lists and the grid at once; only the animations
// take time.
#include "battle/ui/bag/BagLayers.h"
#include "battle/ui/bag/BattleStoreCellItem.h"
#include "battle/ui/bag/BattleStoreItemList2.h"
#include "battle/ui/bag/DragController.h"
#include "battle/ui/bag/UIBattleStoreBagAddCellLayer.h"
#include "battle/ui/bag/UIBattleStoreBagForm2.h"
#include "battle/ui/bag/UIBattleStoreBagWeaponLayer.h"
#include "battle/ui/bag/UIBattleStoreDetailForm.h"
#include "config/content/WeaponTables.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"

namespace battle {
namespace {

using namespace UIBattleStoreBagUtil;
using From = WeaponItemFrom;

void Trace(std::string_view step, const engine::PointerEvent& event) {
    startup::Logger::Debug(fmt::format("{}{}", step, event.pointerId));
}

// Null for a piece that is in no list.
PieceHolder* HolderOf(const BattleStoreWeaponItemData& piece) {
    // A piece of the UnlockLayer also ends in the default, so callers that accept one test From
    // themselves.
    switch (piece.From) {
    case From::Store: return &GetStoreItemList2();
    case From::WeaponLayer: return &GetWeaponLayer2();
    case From::AddCellLayer: return &GetAddCellLayer2();
    default: return nullptr;
    }
}

void EnterDragCellMode() {
    UIBattleStoreBagDataManager& manager = GetBattleStoreDataManager();
    // With the mode already on there is nothing to redraw. When it is switched on, the redraw
    // matters because a weapon reads the mode in SetDragable, as it is drawn.
    if (manager.GetIsDrageCellMode()) return;
    manager.SetDragCellMode(true);
    GetForm2()->RefreshButtonList();
    GetForm2()->RefreshAll();
}

void OpenDetail(const config::WeaponMergeConfig& weapon) {
    ui::UIExtension::OpenUI(ui::EUIFormId::UIBattleStoreDetailForm,
                            ui::FormData(UIBattleStoreDetailFormData{.BagIndex = -1, .MergeConfigId = weapon.Id}));
}

} // namespace

void BattleStoreCellItem::OnPointerDown(const engine::PointerEvent& event) {
    DragController& lock = DragController::Get();
    if (!lock.CanPointDownIn()) return;
    Trace("DragOnPointerDown:", event);
    lock.PointIn(event);

    const auto* piece = GetComponentInParent<BattleStoreWeaponItem>();
    // The pointer is already registered when this returns. Its release still runs Release, which
    // finds m_held null and goes straight on to DragComplete.
    if (_cellDragStatus != CellDragStatus::None || !piece) return;
    if (piece->Data()->From != From::UnlockLayer && !HolderOf(*piece->Data())) return;

    _cellDragStatus = CellDragStatus::Down;
    // Held before the mode can change, since the redraw that follows may bind this row to another
    // piece.
    m_held = piece->Data();
    if (m_held->From == From::Store && !m_held->IsHasWeapon()) EnterDragCellMode();
    AddToDragLayer(m_held, piece->Position());
    // The piece is hidden, not removed. Its list entry stays, so Drop can look it up with IndexOf
    // and a drop that changes nothing has just to show it again.
    SetWeaponAlphaVisible(m_held, false);
}

void BattleStoreCellItem::OnDrag(const engine::PointerEvent& event) {
    const DragController& lock = DragController::Get();
    if (event.pointerId != lock.EventPointerId || !lock.CanDrag) return;
    Trace("DragOnDrag:", event);
    if (_cellDragStatus == CellDragStatus::None) return;
    // A single drag event is enough to turn the press into a drag; no distance is measured here.
    _cellDragStatus = CellDragStatus::Drag;
    OnDragLayerMove(event);
}

void BattleStoreCellItem::OnPointerUp(const engine::PointerEvent& event) {
    DragController& lock = DragController::Get();
    if (event.pointerId != lock.EventPointerId || !lock.CanPointUp) return;
    lock.PointUp(event);
    Trace("DragOnPointerUp:", event);
    Release(event);
}

void BattleStoreCellItem::OnDisable() {
    // The bag has closed under the finger.
    _cellDragStatus = CellDragStatus::None;
    // A release that comes later finds no piece, so it neither drops anything nor opens the
    // details.
    m_held = nullptr;
}

// The event is taken by value because it is read again after the co_await, when the caller's
// reference may be gone.
base::Task<> BattleStoreCellItem::Release(engine::PointerEvent event) {
    // The status is reset before anything is awaited. A press that saw no OnDrag leaves Down here,
    // so moved is false and the release counts as a tap.
    const bool moved = std::exchange(_cellDragStatus, CellDragStatus::None) == CellDragStatus::Drag;
    if (const PieceDataPtr piece = std::exchange(m_held, nullptr)) {
        OnDragLayerUp(event);
        // A tap is no drop: meanwhile an equal offer may have slid under the finger.
        if (!moved && piece->IsHasWeapon()) OpenDetail(*piece->WeaponMergeConfig);
        // DragComplete waits for this task, so the drag ends after the animation, while Drop has
        // already changed the lists.
        co_await (moved ? Drop(piece) : SetWeaponAlphaVisible(piece, true));
    }
    DragController::Get().DragComplete(event);
    Trace("Drag completed:", event);
}

// A plain function, not a coroutine: the whole decision is taken during the call, and the returned
// task stands for what is left to play.
base::Task<> BattleStoreCellItem::Drop(PieceDataPtr piece) {
    // The offers may have been replaced during the drag.
    const PieceHolder* holder = HolderOf(*piece);
    // A piece that has gone from its list has no entry to show or move, so the drop ends without a
    // change.
    if (!holder || holder->IndexOf(piece) < 0) return {};

    const auto cross = GetBattleStoreDataManager().GetCrossInfo(
        piece->IsHasWeapon() ? EBattleStoreCrossRelation::WeaponToUnlock : EBattleStoreCrossRelation::CellToBag);
    if (!cross) return SetWeaponAlphaVisible(piece, true);
    // Asked before Fits, so a drop with a merge target merges even where the piece would not fit.
    if (const auto target = cross->GetIsCanMergin()) return Merge(piece, *cross, *target);
    // Without room, a piece of the unlock layer glides home and any other goes to the row of
    // offers, also one that was lifted from the grid. The tip changes nothing about that.
    if (!cross->Fits()) {
        if (piece->IsUnlockLayer) return ResetToUnlockPos(piece);
        if (piece->From == From::Store && piece->IsHasWeapon() && GetForm2()->IsGuided())
            ui::UIExtension::OpenTips("Drop it where the hand points!");
        return InsertToStoreByDrag(piece);
    }
    return piece->IsHasWeapon() ? InsertToWeaponLayer(piece) : InsertToAddCellLayer(piece);
}

base::Task<> BattleStoreCellItem::Merge(PieceDataPtr piece, const BattleStoreBagCrossInfo& cross,
                                        const MergeTarget& target) {
    // Both are read first: once the dragged piece is deleted, the row behind target.weaponItem may
    // show something else.
    const PieceDataPtr merged = target.weaponItem->Data();
    const base::Vec2 position = target.weaponItem->Position();
    DeleteWeaponItem(piece);
    if (target.inStoreIndex < 0) {
        GetBattleStoreDataManager().MerginWeaponForRoleData(cross, merged->GetPosIndex());
    } else {
        // The mark survives merging: the result counts as having been in the bag if either of the
        // two had been.
        merged->WasInBag = merged->WasInBag || piece->IsFromBag();
        // The index is looked up anew because the deletion may have shifted it. With offer 1
        // dragged onto offer 3, the target stands at 2 by now, and target.inStoreIndex would be
        // out of date.
        GetStoreItemList2().MerginWeapon(GetStoreItemList2().IndexOf(merged));
    }
    ShowMergeEffect(position);
    return GetForm2()->RefreshAll();
}

base::Task<> BattleStoreCellItem::SetWeaponAlphaVisible(const PieceDataPtr& piece, bool isVisible) {
    if (PieceHolder* holder = HolderOf(*piece)) return holder->SetVisible(holder->IndexOf(piece), isVisible);
    if (piece->From == From::UnlockLayer) GetUnlockLayer2().SetVisible(isVisible);
    return {};
}

base::Task<> BattleStoreCellItem::DeleteWeaponItem(const PieceDataPtr& piece) {
    // Weapons on the grid are also recorded in the role data, so that record is removed along with
    // the list entry.
    if (piece->From == From::WeaponLayer) GetBattleStoreDataManager().RemoveWeaponsForRoleData({piece->GetPosIndex()});
    // Drop has returned already for a piece without a holder, so the pointer is not null on this
    // path.
    PieceHolder& holder = base::Deref(HolderOf(*piece));
    return holder.DeleteItem(holder.IndexOf(piece));
}

base::Task<> BattleStoreCellItem::InsertToStoreByDrag(const PieceDataPtr& piece) {
    // An offer dropped back on the row takes this path too. Deleting it first keeps it from being
    // listed twice, and it is then inserted by its new x.
    DeleteWeaponItem(piece);
    return GetStoreItemList2().AddItemByPosition(GetDragingItemPosition(), piece->MovedTo(From::Store));
}

base::Task<> BattleStoreCellItem::InsertToWeaponLayer(const PieceDataPtr& piece) {
    // Also for a weapon that just moves within the grid: its old entry goes before the new one is
    // made.
    DeleteWeaponItem(piece);
    return GetWeaponLayer2().AddToLayer(GetDragingItemPosition(), *piece);
}

base::Task<> BattleStoreCellItem::InsertToAddCellLayer(const PieceDataPtr& piece) {
    DeleteWeaponItem(piece);
    return GetAddCellLayer2().AddToLayer(GetDragingItemPosition(), *piece);
}

base::Task<> BattleStoreCellItem::ResetToUnlockPos(const PieceDataPtr& piece) {
    // The piece never left its list, so no data changes. It is shown first, or the glide would run
    // unseen.
    SetWeaponAlphaVisible(piece, true);
    const UIBattleStoreBagAddCellLayer& layer = GetAddCellLayer2();
    return layer.GetPiece(layer.IndexOf(piece))->Glide(GetDragingItemPosition(), layer.GetUnlockLayerPosition());
}

} // namespace battle
