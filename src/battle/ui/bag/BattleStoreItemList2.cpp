#include "battle/ui/bag/BattleStoreItemList2.h"

#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"

#include <numeric>

namespace battle {
namespace {

constexpr float kColumnWidth = 100;
constexpr float kColumnGap = 10;

// How a piece stands in the row. A new offer grows out of the middle.
struct Pose {
    base::Vec2 position{0, 0};
    float scale = 0.4f;
};

} // namespace

base::Task<> BattleStoreItemList2::ApplyStoreData(std::vector<PieceDataPtr> offers) {
    _dataList = std::move(offers);
    return ApplyDatas(true);
}

base::Task<> BattleStoreItemList2::ApplyDatas(bool isLayoutWithAnimation, base::Action<> callback) {
    // A piece may get another row, but moves on from where the player last saw it.
    std::map<PieceDataPtr, Pose> poses;
    for (const BattleStoreWeaponItem* piece : GetAllItems())
        poses[piece->Data()] = {piece->GetNode()->AnchoredPosition(), piece->GetNode()->LocalScale().x};

    Show(_dataList);
    for (const BattleStoreWeaponItem* piece : GetAllItems()) {
        const Pose pose = poses[piece->Data()];
        piece->GetNode()->SetAnchoredPosition(pose.position);
        piece->GetNode()->SetLocalScale(pose.scale);
    }
    return LayoutItems(isLayoutWithAnimation, std::move(callback));
}

base::Task<> BattleStoreItemList2::AddItemByPosition(base::Vec2 position, PieceDataPtr weaponItemData) {
    weaponItemData->SetTempAdd(position);
    _dataList.insert(_dataList.begin() + GetInsertIndexByX(position.x), std::move(weaponItemData));
    return ApplyDatas(true);
}

int BattleStoreItemList2::GetInsertIndexByX(float x) const {
    int index = 0;
    for (const BattleStoreWeaponItem* piece : GetAllItems()) {
        if (x < piece->Position().x) break;
        index = piece->CurrentIndex() + 1;
    }
    return index;
}

BattleStoreWeaponItem* BattleStoreItemList2::MerginWeapon(int index, base::Action<> callback) {
    BattleStoreWeaponItem* piece = GetPiece(index);
    if (!piece) return nullptr;
    const config::WeaponMergeConfig*& weapon = piece->Data()->WeaponMergeConfig;
    weapon = &config::Tb().TbWeaponMerge->Get(base::Deref(weapon).MergeTarget);
    ApplyDatas(true, std::move(callback));
    return piece;
}

base::Task<> BattleStoreItemList2::LayoutItems(bool isLayoutWithAnimation, base::Action<> callback) {
    std::vector<BattleStoreWeaponItem*> pieces = GetAllItems();
    std::erase_if(pieces, [](const BattleStoreWeaponItem* piece) { return piece->Data()->IsHideByAlpha; });
    std::vector<int> columns;
    for (const BattleStoreWeaponItem* piece : pieces)
        columns.push_back(piece->Data()->ShapeConfig.GetRowsAndCols().second);
    const std::vector<float> places = Spread(columns, GetNode()->Size().x);

    const engine::Sequence layout = engine::Sequence::Create(this);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::Node* node = pieces[i]->GetNode();
        if (const auto from = pieces[i]->Data()->GetIsTempAdd()) {
            pieces[i]->Data()->ClearTempAdd();
            pieces[i]->SetPosition(*from);
            node->SetLocalScale(1 / GetNode()->LocalScale().x);
        }
        if (isLayoutWithAnimation) {
            layout.Insert(0, engine::Tween::AnchoredMove(node, {places[i], 0}, kBagAnimationDuration))
                .Insert(0, engine::Tween::Scale(node, 1, kBagAnimationDuration));
        } else {
            node->SetAnchoredPosition({places[i], 0});
            node->SetLocalScale(1);
        }
    }
    std::exchange(m_layout, layout).Kill();
    co_await layout.SetUnscaled().Wait();
    callback();
}

std::vector<float> BattleStoreItemList2::Spread(const std::vector<int>& columns, float width) {
    const auto count = static_cast<float>(std::accumulate(columns.begin(), columns.end(), 0));
    float total = count * kColumnWidth + (count - 1) * kColumnGap;
    float step = kColumnWidth + kColumnGap;
    if (total > width && count > 1) {
        step = kColumnWidth + (width - count * kColumnWidth) / (count - 1);
        total = width;
    }

    std::vector<float> places;
    float x = -total / 2;
    for (const int pieceColumns : columns) {
        const float half = step * static_cast<float>(pieceColumns) * 0.5f;
        places.push_back(x + half);
        x += 2 * half;
    }
    return places;
}

} // namespace battle
