/*
 * Stores the worn pieces by class and derives a list and an index by equipment id from them. Both
 * server handlers change the class map first and then call Reindex, since the snapshot, suit and
 * red dot code reads the derived list. The suit counts only with a full set, and the red dots ask
 * each piece whether it can be improved.
 */
#include "playerdata/growth/EquipmentServerData.h"

#include "config/content/EquipmentTables.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

namespace {

// The size of a full set, against which GetEquipmentIds checks the number of worn pieces.
constexpr std::size_t kEquipmentClasses = 6;

} // namespace

void EquipmentServerData::equipment(const Json& data) {
    if (data.is_null()) return;
    const auto pieces = FromJson<Records<Equipment>>(data);
    _data.clear();
    for (const auto& piece : pieces)
        _data[piece->equipment_class] = piece;
    Reindex();
}

void EquipmentServerData::_equipment(const Json& data) {
    if (data.is_null()) return;
    for (const auto& [equipmentClass, piece] : FromJson<base::OrderedMap<int, std::shared_ptr<Equipment>>>(data)) {
        // A null piece means that the class is now empty: {"2": null} takes off the piece of class
        // 2. Classes that the update does not name keep theirs.
        if (piece)
            _data[equipmentClass] = piece;
        else
            _data.erase(equipmentClass);
    }
    Reindex();
}

// Has to follow every change to the class map, or the list and the id index would go on holding
// pieces that were replaced or taken off.
void EquipmentServerData::Reindex() {
    EquipmentList = ValuesOf(_data);
    EquipmentIdDatas = IndexBy(EquipmentList, &Equipment::equipment_id);
    Logger::Error("InitBalletWeapon");
}

void EquipmentServerData::DataUpdated() {
    Snapshot().equipment = EquipmentList;
}

FirstCalculators EquipmentServerData::AddFirstCalRedDot() {
    // The same calculation is hooked to three kinds of first calculation, and it can be repeated
    // because it works everything out again from the current list.
    const base::Action<> calculate{this, &EquipmentServerData::OnCalEquipmentRedDot};
    return {
        {EFirstType::equipment, calculate}, {EFirstType::equipment_cell, calculate}, {EFirstType::award, calculate}};
}

std::shared_ptr<Equipment> EquipmentServerData::GetEquipmentSeverDataByEquipmentClass(int equipmentClass) const {
    return base::ValueOr(_data, equipmentClass);
}

std::shared_ptr<Equipment> EquipmentServerData::GetWearEquipmentByEquipmentId(int equipmentId) const {
    return base::ValueOr(EquipmentIdDatas, equipmentId);
}

int EquipmentServerData::GetWearStrengthenByEquipmentClass(int equipmentClass) const {
    const auto piece = GetEquipmentSeverDataByEquipmentClass(equipmentClass);
    return piece ? piece->params.strengthen : 0;
}

// Static, so the worn piece comes from the shared block; an empty class makes any candidate
// better. Against a worn piece of phase 3 and quality 4, phase 3 with quality 5 is better, but
// phase 4 with quality 3 is not, as it falls behind in quality, and neither is an equal piece.
bool EquipmentServerData::CheckIsBetter(const config::EquipmentConfig& row) {
    const auto piece = Block<EquipmentServerData>().GetEquipmentSeverDataByEquipmentClass(row.EquipmentClass);
    if (!piece) return true;
    const auto& worn = piece->GetEquipmentConfig();
    return row.Phase >= worn.Phase && row.EquipmentQuality >= worn.EquipmentQuality &&
           (row.Phase > worn.Phase || row.EquipmentQuality > worn.EquipmentQuality);
}

std::vector<int> EquipmentServerData::GetEquipmentIds() const {
    std::vector<int> ids;
    // The map holds one piece per class, so its size is the number of classes worn. With five of
    // the six the result stays empty.
    if (_data.size() == kEquipmentClasses)
        std::ranges::transform(EquipmentList, std::back_inserter(ids), &Equipment::equipment_id);
    return ids;
}

const config::EquipmentConfig* EquipmentServerData::GetMinEquipmentForSuit() const {
    auto rows = Tb().TbEquipment->GetConfigListWearing(GetEquipmentIds());
    return rows ? Tb().TbEquipment->GetConfigForSuitShow(*rows) : nullptr;
}

int EquipmentServerData::GetSuitShowPhase() const {
    const auto* row = GetMinEquipmentForSuit();
    // Without a suit row, as when the set is incomplete, phase 1 is shown.
    return row ? row->Phase : 1;
}

bool EquipmentServerData::GetEquipmentStrengthenRedDot() const {
    return std::ranges::any_of(EquipmentList, &Equipment::GetIsStrengthenResourceEnough);
}

bool EquipmentServerData::GetEquipmentPhaseLevelupRedDot() const {
    return std::ranges::any_of(EquipmentList, &Equipment::GetIsCanPhaseLevelUp);
}

void EquipmentServerData::OnCalEquipmentRedDot() {
    // Both answers are worked out before any is stored, since each has a dot of its own and the
    // third dot lights when either does.
    const bool strengthen = GetEquipmentStrengthenRedDot();
    const bool evolve = GetEquipmentPhaseLevelupRedDot();
    SetRedDot(ERedDotSingleType::EquipmentStrengthen, strengthen);
    SetRedDot(ERedDotSingleType::EquipmentPhaseLevelUp, evolve);
    SetRedDot(ERedDotSingleType::EquipmentMade, strengthen || evolve);
}

} // namespace playerdata
