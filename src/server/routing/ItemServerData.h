// The block of the bag. It also answers for everything else that can be counted as an item: the currencies of the
// main record, the club's resources and weapon fragments.
#pragma once

#include "base/OrderedMap.h"
#include "server/records/ItemRecords.h"
#include "server/routing/DataBase.h"

#include <unordered_map>

namespace server {

class ItemServerData : public DataBase<Records<Item>>, public IRedDotCalculate {
public:
    static constexpr int kEquipmentPackageClass = -1;
    static constexpr int kGemPackageClass = 2;

    const Records<Item>& ItemData = _data;
    std::unordered_map<int, int> ItemAmount;                   // totals by item id
    std::unordered_map<int, std::shared_ptr<Item>> ItemNewDic; // stacks still marked new, by item id

    static ItemServerData& ServerData() { return Block<ItemServerData>(); }

    void item(const base::Json& data);
    void _item(const base::Json& data);
    void _award(const base::Json& data);
    void _new_award(const base::Json& data);
    void _item_cost(const base::Json& data);
    void _package_item_cost(const base::Json& data);
    void itemAdded(const base::Json& data);
    FirstCalculators AddFirstCalRedDot() override;

    int GetItemAmountById(int itemId) const;
    Records<Item> GetItemsByPackageClass(int packageClass) const;
    Records<Item> GetEquipmentItems() const;
    // One record per gem that a merge may use, in whole groups.
    Records<Item> GetCanComposeGemItems() const;
    // The longest start of the list that splits into whole groups.
    static Records<Item> GetAddItemRange(Records<Item> itemList, int requireCount);
    void ClearNew(int itemId);
    // Rebuilds the totals and sends each stack's amount event.
    void RefreshData();

    void OnCallGemComposeRedDotCal();
    void OnCallEquipmentCal();
    void OnCaculateAllRedDot();

private:
    using Amounts = base::OrderedMap<int, int>;

    void Charge(int itemId, int amount);
};

// Whether the player owns at least that much.
bool HasItems(int itemId, int amount);
// The name event that whatever shows that item's amount listens to.
std::string ItemAmountEvent(int itemId);
// Tells whatever shows that item's amount to read it again.
void SendItemAmountEvent(int itemId);
// The items whose amount is kept as `resourceId` of that type, in table order.
std::vector<int> ItemIdsKeptAs(std::string_view resourceType, std::string_view resourceId);
// The same for every item whose amount is kept as `resourceId` of that type: a field of the main record ("resource"),
// a weapon's copies ("weapon"), a club resource ("alliance_params").
void SendItemAmountEvents(std::string_view resourceType, std::string_view resourceId);

} // namespace server
