/*
 * Keeps the row of offers and moves its pieces to their places. A change to _dataList goes through
 * ApplyDatas, which binds the rows again, restores each piece's last pose and hands over to
 * LayoutItems. There Settle decides the places, and the tweens carry the pieces to them. m_places
 * is keyed by the piece's data, not by its row, so a piece keeps its place when rows are bound
 * anew. Settle tries FreePlace for newcomers first and falls back on Spread for the whole row.
 */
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
    // The absolute values make a tilt to either side give the same box. A piece of 200 by 100
    // turned by 10 degrees takes about 214 by 133.
    const float cos = std::abs(std::cos(turn)), sin = std::abs(std::sin(turn));
    const base::Vec2 size = piece.Size();
    return {size.x * cos + size.y * sin, size.x * sin + size.y * cos};
}

} // namespace

base::Task<> BattleStoreItemList2::ApplyStoreData(std::vector<PieceDataPtr> offers) {
    _dataList = std::move(offers);
    // With no places left, Settle cannot keep any and spreads the row.
    m_places.clear();
    return ApplyDatas(true);
}

base::Task<> BattleStoreItemList2::ApplyDatas(bool isLayoutWithAnimation, base::Action<> callback) {
    // A piece may get another row, but moves on from where the player last saw it.
    std::map<PieceDataPtr, Pose> poses;
    for (const BattleStoreWeaponItem* piece : GetAllItems())
        poses[piece->Data()] = {piece->GetNode()->AnchoredPosition(), piece->GetNode()->LocalScale().x};

    // Must come before the layout: binding sets each row's size and tilt, which Settle measures.
    Show(_dataList);
    for (const BattleStoreWeaponItem* piece : GetAllItems()) {
        // A piece that was not on the row gets a default Pose here: the middle, at scale 0.4.
        const Pose pose = poses[piece->Data()];
        piece->GetNode()->SetAnchoredPosition(pose.position);
        piece->GetNode()->SetLocalScale(pose.scale);
    }
    return LayoutItems(isLayoutWithAnimation, std::move(callback));
}

base::Task<> BattleStoreItemList2::AddItemByPosition(base::Vec2 position, PieceDataPtr weaponItemData) {
    weaponItemData->SetTempAdd(position);
    // The index is counted on the drawn rows, so these must match _dataList at this point.
    _dataList.insert(_dataList.begin() + GetInsertIndexByX(position.x), std::move(weaponItemData));
    return ApplyDatas(true);
}

int BattleStoreItemList2::GetInsertIndexByX(float x) const {
    // Counts the pieces whose centre is not to the right of x. With centres at -200, 0 and 200, an
    // x of 50 gives 2; an empty row gives 0.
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
    // A reference to the pointer inside the shared data, so the assignment below raises the piece
    // itself. Its key in m_places stays the same, and with it its place.
    const config::WeaponMergeConfig*& weapon = piece->Data()->WeaponMergeConfig;
    weapon = &config::Tb().TbWeaponMerge->Get(base::Deref(weapon).MergeTarget);
    ApplyDatas(true, std::move(callback));
    return piece;
}

base::Task<> BattleStoreItemList2::LayoutItems(bool isLayoutWithAnimation, base::Action<> callback) {
    const std::vector<BattleStoreWeaponItem*> pieces = GetAllItems();
    // Runs before the loop, which needs an entry in m_places for each piece and clears the drop
    // positions that Settle reads.
    Settle(pieces);

    const engine::Sequence layout = engine::Sequence::Create(this);
    for (BattleStoreWeaponItem* piece : pieces) {
        engine::Node* node = piece->GetNode();
        if (const auto from = piece->Data()->GetIsTempAdd()) {
            piece->Data()->ClearTempAdd();
            piece->SetPosition(*from);
            // Cancels the row's own scale, so that the piece starts at the size it has outside the
            // row: at a row scale of 0.8 it gets 1.25.
            node->SetLocalScale(1 / GetNode()->LocalScale().x);
        }
        const base::Vec2 place{m_places.at(piece->Data()), 0};
        if (isLayoutWithAnimation) {
            layout.Insert(0, engine::Tween::AnchoredMove(node, place, kBagAnimationDuration))
                .Insert(0, engine::Tween::Scale(node, m_scale, kBagAnimationDuration));
        } else {
            node->SetAnchoredPosition(place);
            node->SetLocalScale(m_scale);
        }
    }
    // Two running sequences would pull at the same nodes, so the earlier one is stopped.
    std::exchange(m_layout, layout).Kill();
    // Waits on the local sequence, since a later layout may have replaced m_layout meanwhile.
    co_await layout.SetUnscaled().Wait();
    callback();
}

void BattleStoreItemList2::Settle(const std::vector<BattleStoreWeaponItem*>& pieces) {
    // Frees the gap of a piece that has left, for the next one dropped there.
    std::erase_if(m_places, [this](const auto& place) { return IndexOf(place.first) < 0; });
    const base::Vec2 room = GetNode()->Size();
    // Where each piece is, or for one that has just come, where it was dropped.
    const auto wanted = [this](const BattleStoreWeaponItem& piece) {
        const PieceDataPtr& data = piece.Data();
        if (const auto place = m_places.find(data); place != m_places.end()) return place->second;
        const auto from = data->GetIsTempAdd();
        return from ? GetNode()->InverseTransformPoint({from->x, from->y, 0}).x : 0.0f;
    };

    // Without any place to preserve, the row is spread. A piece dropped on an empty row thus lands
    // in the middle, wherever the finger was.
    bool kept = !m_places.empty();
    std::vector<std::pair<float, float>> placed;
    // All settled pieces are entered before the first newcomer looks for room, so none of them can
    // be overlapped.
    for (const BattleStoreWeaponItem* piece : pieces)
        if (const auto place = m_places.find(piece->Data()); place != m_places.end())
            placed.emplace_back(place->second, BoxOf(*piece->GetNode()).x);
    for (const BattleStoreWeaponItem* piece : pieces) {
        if (!kept) break;
        if (m_places.contains(piece->Data())) continue;
        const base::Vec2 box = BoxOf(*piece->GetNode());
        const auto place = FreePlace(box.x, wanted(*piece), m_scale, room.x, placed);
        // Keeping the places means keeping m_scale, so a newcomer too tall at that scale forces a
        // new spread even if its width fits.
        kept = place && box.y * m_scale <= room.y;
        if (!kept) break;
        m_places[piece->Data()] = *place;
        placed.emplace_back(*place, box.x);
    }
    if (kept) return;

    // From left to right as they stand, or were dropped.
    std::vector<const BattleStoreWeaponItem*> order(pieces.begin(), pieces.end());
    // Pieces with neither a place nor a drop position all want 0, and the stable sort leaves them
    // in list order. The old places are read here, so they are cleared afterwards.
    std::ranges::stable_sort(order, {}, [&](const BattleStoreWeaponItem* piece) { return wanted(*piece); });
    std::vector<base::Vec2> boxes;
    for (const BattleStoreWeaponItem* piece : order)
        boxes.push_back(BoxOf(*piece->GetNode()));
    const auto [places, scale] = Spread(boxes, room);
    m_places.clear();
    m_scale = scale;
    for (std::size_t i = 0; i < order.size(); ++i)
        m_places[order[i]->Data()] = places[i];
}

std::optional<float> BattleStoreItemList2::FreePlace(float width, float wanted, float scale, float room,
                                                     const std::vector<std::pair<float, float>>& placed) {
    // The farthest that the centre may lie from the middle: in a room of 600, a box 100 wide at
    // scale 1 reaches 250 to either side.
    const float reach = (room - width * scale) / 2;
    const auto isFree = [&](float x) {
        // Candidates are built to touch a neighbour or an end exactly, and rounding alone would
        // otherwise rule them out.
        constexpr float kSlack = 1e-3f;
        return std::abs(x) <= reach + kSlack && std::ranges::all_of(placed, [&](const auto& other) {
                   return std::abs(x - other.first) >= ((width + other.second) / 2 + kGap) * scale - kSlack;
               });
    };
    // The nearest free centre is the wanted one, or one that touches a placed box or an end of the row.
    std::vector<float> candidates{std::clamp(wanted, -reach, reach), -reach, reach};
    for (const auto& [x, otherWidth] : placed)
        for (const float side : {-1.0f, 1.0f})
            candidates.push_back(x + side * ((width + otherWidth) / 2 + kGap) * scale);
    std::optional<float> best;
    // The strict comparison leaves a tie to the earlier candidate, so with 0 wanted, -65 beats 65.
    for (const float x : candidates)
        if (isFree(x) && (!best || std::abs(x - wanted) < std::abs(*best - wanted))) best = x;
    return best;
}

BattleStoreItemList2::Spreading BattleStoreItemList2::Spread(const std::vector<base::Vec2>& boxes, base::Vec2 room) {
    // Also keeps size() - 1 below from wrapping round.
    if (boxes.empty()) return {};
    float total = kGap * static_cast<float>(boxes.size() - 1), tallest = 0;
    for (const base::Vec2& box : boxes) {
        total += box.x;
        tallest = std::max(tallest, box.y);
    }
    // The 1 keeps a short row from being enlarged. Gaps shrink with the boxes: a total of 170 in a
    // width of 136 gives 0.8.
    const float scale = std::min({1.0f, room.x / total, room.y / tallest});

    // The boxes with a gap between each two, and the whole centred on the row.
    Spreading spreading{.scale = scale};
    // Widths of 100 and 60 make a total of 170 with the gap. At scale 1 the walk starts at -85 and
    // puts the centres at -35 and 55.
    float x = -total * scale / 2;
    for (const base::Vec2& box : boxes) {
        spreading.places.push_back(x + box.x * scale / 2);
        x += (box.x + kGap) * scale;
    }
    return spreading;
}

} // namespace battle
