#include "battle/ui/bag/BattleStoreItemList2.h"

#include "base/Math.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"

namespace battle {
namespace {

constexpr float kGap = 10;

// How a piece stands in the row. A new offer grows out of the middle.
struct Pose {
    base::Vec2 position{0, 0};
    float scale = 0.4f;
};

// The upright box round the piece as it is turned on the row.
base::Vec2 BoxOf(const engine::Node& piece) {
    const float turn = piece.LocalRotation() * base::kDegToRad;
    const float cos = std::abs(std::cos(turn)), sin = std::abs(std::sin(turn));
    const base::Vec2 size = piece.Size();
    return {size.x * cos + size.y * sin, size.x * sin + size.y * cos};
}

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
    std::vector<base::Vec2> boxes;
    for (const BattleStoreWeaponItem* piece : pieces)
        boxes.push_back(BoxOf(*piece->GetNode()));
    const auto [places, scale] = Spread(boxes, GetNode()->Size());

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
                .Insert(0, engine::Tween::Scale(node, scale, kBagAnimationDuration));
        } else {
            node->SetAnchoredPosition({places[i], 0});
            node->SetLocalScale(scale);
        }
    }
    std::exchange(m_layout, layout).Kill();
    co_await layout.SetUnscaled().Wait();
    callback();
}

BattleStoreItemList2::Spreading BattleStoreItemList2::Spread(const std::vector<base::Vec2>& boxes, base::Vec2 room) {
    if (boxes.empty()) return {};
    float total = kGap * static_cast<float>(boxes.size() - 1), tallest = 0;
    for (const base::Vec2& box : boxes) {
        total += box.x;
        tallest = std::max(tallest, box.y);
    }
    const float scale = std::min({1.0f, room.x / total, room.y / tallest});

    // Each piece stands in the middle of its box and half a gap on either side.
    Spreading spreading{.scale = scale};
    float x = -total * scale / 2;
    for (const base::Vec2& box : boxes) {
        const float slot = (box.x + kGap) * scale;
        spreading.places.push_back(x + slot / 2);
        x += slot;
    }
    return spreading;
}

} // namespace battle
