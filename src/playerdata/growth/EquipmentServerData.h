// The worn pieces, one per equipment class. The list and both indexes hold the same records.
#pragma once

#include "base/OrderedMap.h"
#include "server/records/ItemRecords.h"
#include "server/routing/DataBase.h"

#include <map>

namespace config {
struct EquipmentConfig;
} // namespace config

namespace playerdata {

class EquipmentServerData : public server::DataBase<base::OrderedMap<int, std::shared_ptr<server::Equipment>>>,
                            public server::IRedDotCalculate {
public:
    const base::OrderedMap<int, std::shared_ptr<server::Equipment>>& EquipmentClassDatas = _data;
    std::map<int, std::shared_ptr<server::Equipment>> EquipmentIdDatas;
    server::Records<server::Equipment> EquipmentList;

    void equipment(const base::Json& data);
    void _equipment(const base::Json& data);
    void DataUpdated() override;
    server::FirstCalculators AddFirstCalRedDot() override;

    const server::Records<server::Equipment>& ReadList() const { return EquipmentList; }
    std::shared_ptr<server::Equipment> GetEquipmentSeverDataByEquipmentClass(int equipmentClass) const;
    std::shared_ptr<server::Equipment> GetWearEquipmentByEquipmentId(int equipmentId) const;
    int GetWearStrengthenByEquipmentClass(int equipmentClass) const;
    int EquipedEquipmentCount() const { return static_cast<int>(_data.size()); }
    // Better than the piece worn in its class: behind in neither phase nor quality, and ahead in one.
    static bool CheckIsBetter(const config::EquipmentConfig& row);
    // Empty unless every class is worn.
    std::vector<int> GetEquipmentIds() const;
    // The weakest piece of a full set, which decides the suit.
    const config::EquipmentConfig* GetMinEquipmentForSuit() const;
    int GetSuitShowPhase() const;

    bool GetEquipmentStrengthenRedDot() const;
    bool GetEquipmentPhaseLevelupRedDot() const;
    void OnCalEquipmentRedDot();

private:
    void Reindex();
};

} // namespace playerdata
