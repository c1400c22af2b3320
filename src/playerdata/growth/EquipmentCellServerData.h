// The equipment slots with their strengthening levels and gems, by equipment class.
#pragma once

#include "server/records/ItemRecords.h"
#include "server/routing/DataBase.h"

#include <map>

namespace config {
struct StrengthSuitConfig;
} // namespace config

namespace playerdata {

class EquipmentCellServerData : public server::DataBase<std::map<int, std::shared_ptr<server::EquipmentCell>>> {
public:
    const std::map<int, std::shared_ptr<server::EquipmentCell>>& EquipmentCellDatas = _data;
    server::Records<server::EquipmentCell> EquipmentList;

    void equipment_cell(const base::Json& data);
    void _equipment_cell(const base::Json& data);
    void DataUpdated() override;

    const server::Records<server::EquipmentCell>& ReadList() const { return EquipmentList; }
    std::shared_ptr<server::EquipmentCell> GetEquipmentSeverDataByEquipmentClass(int equipmentClass) const;
    int GetMinLevelInEquipments() const;
    // The strengthening suit that the lowest cell has reached, if any.
    const config::StrengthSuitConfig* GetConfigForStrengthSuit() const;
    static std::vector<std::pair<std::string, float>> GetSuitAttrItemList(const config::StrengthSuitConfig& row);
};

} // namespace playerdata
