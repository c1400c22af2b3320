/*
 * Keeps the bag's stacks in step with the server and answers how much of an item the player owns.
 * Each handler reads its JSON, changes the stack list and ends in RefreshData, which rebuilds the
 * totals by item id and sends the amount events. Costs paid in a resource are also passed to the
 * main record, and amounts kept outside the bag are read from their own blocks. The red-dot
 * calculators work from the stack list, not from the totals.
 */
#include "server/routing/ItemServerData.h"

#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "playerdata/growth/TemplateServerData.h"
#include "playerdata/growth/WeaponServerData.h"
#include "playerdata/social/AllianceServerData.h"
#include "server/routing/BlockSupport.h"
#include "server/routing/MainServerData.h"

namespace server {

namespace {

// The merge list has a record for every single gem, so an absurd stack must not be taken at its word.
constexpr std::size_t kMaxGemsPerGroup = 10'000;

} // namespace

void ItemServerData::item(const Json& data) {
    // Null means no news, not an empty bag; an empty list is what empties it.
    if (data.is_null()) return;
    _data = FromJson<Records<Item>>(data);
    RefreshData();
}

void ItemServerData::_item(const Json& data) {
    if (data.is_null()) return;
    base::ExpectObject(data);
    // The object is keyed by stack id and only stacks already held can change; a key that matches
    // none is passed over. A null entry is logged and its stack kept.
    for (auto& stack : _data) {
        const Json* changed = base::FindMember(data, std::to_string(stack->id));
        if (changed && changed->is_null())
            Logger::Error(std::to_string(stack->id) + "数据异常");
        else if (changed)
            stack = FromJson<std::shared_ptr<Item>>(*changed);
    }
    RefreshData();
}

void ItemServerData::_award(const Json& data) {
    if (IsMissing(data)) return;
    // The amount goes to the first stack of that item. An item without a stack is skipped, as no
    // stack is created here.
    for (const auto& [itemId, amount] : FromJson<Amounts>(data))
        if (const auto stack = FindBy(_data, &Item::item_id, itemId))
            stack->amount = base::WrappingAdd(stack->amount, amount);
    RefreshData();
}

void ItemServerData::_new_award(const Json& data) {
    if (IsMissing(data)) return;
    for (const auto& stack : FromJson<Records<Item>>(data)) {
        stack->isNew = true;
        // The index and the bag share one record, so clearing the mark through the index also
        // changes the stack in _data.
        ItemNewDic[stack->item_id] = stack;
        _data.push_back(stack);
    }
    RefreshData();
}

void ItemServerData::_item_cost(const Json& data) {
    if (data.is_null()) return Logger::Error("data is null !!");
    const auto costs = FromJson<Amounts>(data);
    Json resources = Json::object();
    for (const auto& [itemId, amount] : costs)
        if (const auto resource = DataUtil::CheckItemIsResource(itemId)) resources[*resource] = amount;
    // All resource costs go to the main record in one call, before the bag is charged.
    if (!resources.empty()) Block<MainServerData>()._cost(resources);
    for (const auto& [itemId, amount] : costs)
        Charge(itemId, amount);
    RefreshData();
}

// The newest stacks go first. One that is used up exactly stays, empty.
void ItemServerData::Charge(int itemId, int amount) {
    // Walking down from the end keeps the lower indexes valid after an erase. With stacks of 5 and
    // 3 in list order and a cost of 4, the 3 is erased, 1 remains to be paid and the 5 becomes 4.
    // A cost beyond all the stacks removes them and the rest is dropped.
    for (auto index = std::ssize(_data) - 1; index >= 0; --index) {
        Item& stack = *_data[index];
        if (stack.item_id != itemId) continue;
        if (stack.amount >= amount) {
            stack.amount = WrappingSub(stack.amount, amount);
            return;
        }
        amount = WrappingSub(amount, stack.amount);
        _data.erase(_data.begin() + index);
    }
}

void ItemServerData::_package_item_cost(const Json& data) {
    if (data.is_null()) return;
    for (const auto& [stackId, amount] : FromJson<Amounts>(data)) {
        // The keys are stack ids here, not item ids as in _item_cost.
        const auto stack = std::ranges::find(_data.rbegin(), _data.rend(), stackId, &Item::id);
        // With 3 held and a cost of 5, the difference of -2 is raised to 0. The empty stack stays
        // in the list.
        if (stack != _data.rend()) (*stack)->amount = std::max(WrappingSub((*stack)->amount, amount), 0);
    }
    RefreshData();
}

void ItemServerData::itemAdded(const Json& data) {
    if (IsMissing(data)) return;
    _data.push_back(FromJson<std::shared_ptr<Item>>(data));
    RefreshData();
}

// Must run after every change to _data, or the totals go stale. The events are sent while looping
// over a copy of the list, so a listener may change the bag without upsetting the loop. An item
// with two stacks gets its event twice.
void ItemServerData::RefreshData() {
    std::vector<int> gone;
    for (const auto& [itemId, total] : ItemAmount)
        gone.push_back(itemId);
    ItemAmount.clear();
    for (const auto& stack : _data)
        ItemAmount[stack->item_id] = base::WrappingAdd(ItemAmount[stack->item_id], stack->amount);
    // With old totals for items 1 and 2 and only item 1 still in the list, this leaves 2, which
    // has no stack to send its event.
    std::erase_if(gone, [this](int itemId) { return ItemAmount.contains(itemId); });
    // Only now, so that every listener reads a complete total. An item whose last stack went is at 0 now.
    for (const auto& stack : Records<Item>(_data))
        SendItemAmountEvent(stack->item_id);
    // The ids came from an unordered map, so sorting gives the events a fixed order.
    std::ranges::sort(gone);
    std::ranges::for_each(gone, SendItemAmountEvent);
}

// The first source that knows the item answers: main record, alliance, bag totals, then weapons.
// The weapon is tried only when the bag has no total, taking the row's ResourceId as weapon id;
// text that is not a number, or an unknown weapon, gives 0.
int ItemServerData::GetItemAmountById(int itemId) const {
    if (const auto resource = DataUtil::CheckItemIsResource(itemId))
        return Block<MainServerData>().GetResAmount(*resource);
    if (const auto field = DataUtil::CheckItemIsAllianceParams(itemId))
        return Block<playerdata::AllianceServerData>().GetResAmount(*field);
    if (const int* total = base::Find(ItemAmount, itemId)) return *total;
    const auto* row = Tb().TbItem->GetOrDefault(itemId);
    const int weaponId = row ? base::ParseInt(row->ResourceId).value_or(0) : 0;
    const auto weapon = weaponId != 0 ? Block<playerdata::WeaponServerData>().GetWeapon(weaponId) : nullptr;
    return weapon ? weapon->amount : 0;
}

Records<Item> ItemServerData::GetItemsByPackageClass(int packageClass) const {
    if (packageClass == kEquipmentPackageClass) return GetEquipmentItems();
    // Equipment is left out here whatever class its row names. Stacks at 0 are skipped because
    // charging can leave them in the list.
    return Where(_data, [&](const auto& stack) {
        const auto* row = stack->isEquipment() ? nullptr : Tb().TbItem->GetOrDefault(stack->item_id);
        return stack->amount != 0 && row && row->PackageClass == packageClass;
    });
}

Records<Item> ItemServerData::GetEquipmentItems() const {
    return Where(_data, [](const auto& stack) { return stack->amount != 0 && stack->isEquipment(); });
}

Records<Item> ItemServerData::GetCanComposeGemItems() const {
    base::OrderedMap<std::string, Records<Item>> groups;
    for (const auto& stack : GetItemsByPackageClass(kGemPackageClass)) {
        const auto& row = stack->GetItemConfig();
        if (stack->bool_lock == 1 || Block<playerdata::TemplateServerData>().GetIsInTamplate(stack->item_id) ||
            row.ItemQuality > BasicInt(BasicName::GEM_COMPOSE_MAX_QUALITY))
            continue;
        // Gems pool by class and quality across stacks: 4 in one stack and 3 in another under the
        // key "5_2" make a group of 7.
        Records<Item>& group = groups[base::Format("{0}_{1}", row.EquipmentClass, row.ItemQuality)];
        // Each piece becomes its own record of amount 1 that keeps the id of its stack. The cap
        // also holds across the stacks of a group.
        for (int piece = 0; piece < stack->amount && group.size() < kMaxGemsPerGroup; ++piece) {
            Item& unit = *group.emplace_back(std::make_shared<Item>());
            unit.amount = 1;
            unit.id = stack->id;
            unit.item_id = stack->item_id;
        }
    }
    Records<Item> units;
    for (const auto& [key, group] : groups)
        std::ranges::copy(GetAddItemRange(group, BasicInt(BasicName::GEM_COMPOSE_REQUIREMENT)),
                          std::back_inserter(units));
    return units;
}

Records<Item> ItemServerData::GetAddItemRange(Records<Item> itemList, int requireCount) {
    // Integer division rounds down: 7 records with a count of 3 give 7 / 3 * 3 = 6, and 2 records
    // give 0. A count of 0 or less empties the list instead of dividing by zero.
    itemList.resize(requireCount > 0 ? itemList.size() / requireCount * requireCount : 0);
    return itemList;
}

void ItemServerData::ClearNew(int itemId) {
    // Extracting removes the entry from the index first; an item that is not marked new changes
    // nothing.
    if (const auto entry = ItemNewDic.extract(itemId)) entry.mapped()->ClearNew();
}

FirstCalculators ItemServerData::AddFirstCalRedDot() {
    using enum EFirstType;
    const base::Action<> gems{this, &ItemServerData::OnCallGemComposeRedDotCal};
    const base::Action<> both{this, &ItemServerData::OnCaculateAllRedDot};
    const base::Action<> bag{this, &ItemServerData::OnCallEquipmentCal};
    return {{gem_compose, gems}, {gem_inlaid, gems}, {gem_uninstall, gems}, {lock_item, gems},
            {new_award, both},   {award, both},      {wear_equipment, bag}};
}

void ItemServerData::OnCallGemComposeRedDotCal() {
    SetRedDot(ERedDotSingleType::GemCompose, !GetCanComposeGemItems().empty());
}

void ItemServerData::OnCallEquipmentCal() {
    const auto isBetter = [](const std::shared_ptr<Item>& stack) {
        if (stack->amount < 1 || !stack->isEquipment()) return false;
        const auto* row = Tb().TbEquipment->GetOrDefault(stack->item_id);
        // A stack without a table row, or with class 0, never lights the dot.
        return row && row->EquipmentClass != 0 && playerdata::EquipmentServerData::CheckIsBetter(*row);
    };
    SetRedDot(ERedDotSingleType::EquipmentBag, std::ranges::any_of(_data, isBetter));
}

void ItemServerData::OnCaculateAllRedDot() {
    OnCallGemComposeRedDotCal();
    OnCallEquipmentCal();
}

bool HasItems(int itemId, int amount) {
    return Block<ItemServerData>().GetItemAmountById(itemId) >= amount;
}

// Listeners must build the name here too, since an event reaches them by this exact text.
std::string ItemAmountEvent(int itemId) {
    return base::EnumDescription(ECustomSingleType::CusItemId) + std::to_string(itemId);
}

void SendItemAmountEvent(int itemId) {
    DataUtil::SendEvent(ItemAmountEvent(itemId));
}

std::vector<int> ItemIdsKeptAs(std::string_view resourceType, std::string_view resourceId) {
    std::vector<int> itemIds;
    for (const config::ItemConfig* row : Tb().TbItem->DataList())
        if (row->ResourceType == resourceType && row->ResourceId == resourceId) itemIds.push_back(row->ItemId);
    return itemIds;
}

// For amounts kept outside the bag, whose changes RefreshData does not see. Several items may
// share one resource, and each gets its event.
void SendItemAmountEvents(std::string_view resourceType, std::string_view resourceId) {
    std::ranges::for_each(ItemIdsKeptAs(resourceType, resourceId), SendItemAmountEvent);
}

} // namespace server
