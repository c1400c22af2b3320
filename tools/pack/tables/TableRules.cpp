/*
 * Tests the built tables against what the game's code expects of them, beyond what a single cell
 * can show. CheckGameRules runs the checks one after another over the same read-only tables. None
 * returns a result or stops the next: each reports its faults through TableReport, at a cell where
 * a row is to blame and at the whole table where a row is missing. The checks share no state, but
 * several read constants from TbBasic, so one wrong constant can cause faults in other tables as
 * well.
 */
#include "backend/Refusal.h"
#include "base/Json.h"
#include "base/Math.h"
#include "config/ConfigUtil.h"
#include "config/content/CardTables.h"
#include "config/content/ChapterTables.h"
#include "config/content/EnemyTables.h"
#include "config/content/EntityTables.h"
#include "config/content/EquipmentTables.h"
#include "config/content/HeroTables.h"
#include "config/content/ItemTables.h"
#include "config/content/MarketTables.h"
#include "config/content/OfferTables.h"
#include "config/content/ShapeTables.h"
#include "config/content/StoreTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/BasicTables.h"
#include "config/global/FunctionTables.h"
#include "config/global/TextTables.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/constants/Enums.h"
#include "tools/pack/tables/TableReport.h"

#include <fmt/format.h>
#include <set>

namespace pack {
namespace {

using namespace config;
namespace constants = shell::BusinessConstants;
namespace BasicName = constants::BasicName;

// A braced list of keys gives the compiler nothing to deduce Key from, so it falls back to the
// table's own key type. The fault goes to the table as a whole, since a missing row has no line to
// point at.
template <class TableClass, class Key = typename TableClass::Key>
void RequireRows(const TableReport& report, std::string_view name, const TableClass& table,
                 const std::vector<Key>& keys) {
    for (const Key& key : keys)
        if (!table.GetOrDefault(key)) report.Fault(name, fmt::format("the game needs a row with the key '{}'", key));
}

// A constant that is missing reads as 0 without a word, so nothing later would notice.
void CheckConstants(const TableReport& report, const Tables& tables) {
// Expands every entry of VORLEK_BASIC_NAMES to its key and a comma, which fills the list below. A
// name added there is checked here without further work.
#define VORLEK_BASIC_KEY(Name, key) key,
    std::vector<std::string> keys{VORLEK_BASIC_NAMES(VORLEK_BASIC_KEY)};
    keys.push_back(BasicName::GetGuideEventSequence(1));
    // Each fund in TbPermit has a price constant of its own, so a new fund in the sheet also needs
    // a new row in TbBasic.
    for (const auto& [fundId, rows] : tables.TbPermit->PermitFundIdDic)
        keys.push_back(BasicName::GetPermitJadeCost(fundId));
    // The lock tip of a product is the constant named like its display rule.
    for (const StoreConfig* product : tables.TbStore->DataList())
        if (!product->DisplayType.empty() && product->Type != "popup_bag" &&
            !std::ranges::count(keys, product->DisplayType))
            keys.push_back(product->DisplayType);
    // A display rule joins the list only if it is not there yet, so a missing constant that ten
    // products share is reported once.
    RequireRows(report, "TbBasic", *tables.TbBasic, keys);
}

// Some keys are fixed in code and others are read from TbBasic first. A missing constant gives the
// key 0, so it can show up here as a missing row '0' in another table.
void CheckRowsAskedForByKey(const TableReport& report, const Tables& tables) {
    const auto constant = [&](std::string_view key) { return tables.TbBasic->GetIntValue(key); };
    RequireRows(report, "TbCard", *tables.TbCard,
                {constants::Guide::CardId1, constants::Guide::CardId2, constant(BasicName::BATTLE_GUIDE_WAVE_CARD_ID),
                 constant(BasicName::BATTLE_GUIDE_COMBO_CARD_ID), constant(BasicName::BATTLE_GUIDE_NEGATIVE_CARD_ID)});
    RequireRows(report, "TbWeaponMerge", *tables.TbWeaponMerge,
                {constants::Guide::WeaponMergeId1, constants::Guide::WeaponMergeId2, constants::Guide::WeaponMergeId3});
    RequireRows(report, "TbEntity", *tables.TbEntity,
                {constants::EntityAsset::DefaultPlayerElf, constants::EntityId::BladeHitEffect,
                 constants::EntityAssetId::PlayerHpUp});
    RequireRows(report, "TbEnemy", *tables.TbEnemy, {constant(BasicName::ALLIANCE_BOSS_ENEMY_ID)});
    RequireRows(report, "TbItem", *tables.TbItem,
                {10001, 10002, 10003, 10004, 10005, 10007, 10008, 10009, 11016, 11018, 11019,
                 constant(BasicName::GEM_REBUILD_ITEM)});
    RequireRows(report, "TbBattleItem", *tables.TbBattleItem, {10001, 20001, 40001});
    RequireRows(report, "TbHero", *tables.TbHero, {1});
    RequireRows(report, "TbCode", *tables.TbCode, {69, 198});
    // Every member of backend::Code needs a row under its number, so a new refusal must come with
    // a new row in the TbCode sheet.
    for (const base::EnumMember& refusal : base::EnumMembers<backend::Code>())
        RequireRows(report, "TbCode", *tables.TbCode, {refusal.value});
    // The key is the description of the enum member, not its name or number; changing a
    // description means changing the sheet too.
    for (const auto feature : base::EnumValues<shell::EFunctionShowFunc>())
        if (feature != shell::EFunctionShowFunc::None)
            RequireRows(report, "TbFunctionShow", *tables.TbFunctionShow, {base::EnumDescription(feature)});
    RequireRows(report, "TBMonthlyGift", *tables.TBMonthlyGift, {1, 2, 3, 4, 5, 6, 7, 11});
}

// Items and equipment share one id space, split at one constant.
void CheckIdSpace(const TableReport& report, const Tables& tables) {
    // The split itself belongs to equipment: with 20000, item 19999 and equipment 20000 pass,
    // while item 20000 is reported. If the constant is missing the split is 0, and every item with
    // an id of 0 or more is reported.
    const int split = tables.TbBasic->GetIntValue(BasicName::MIN_EQUIMENT_ID);
    for (const ItemConfig* item : tables.TbItem->DataList())
        if (item->ItemId >= split) report.Fault(*item, "ItemId", "items lie below min_equipment_id");
    for (const EquipmentConfig* piece : tables.TbEquipment->DataList())
        if (piece->EquipmentId < split) report.Fault(*piece, "EquipmentId", "equipment starts at min_equipment_id");
}

// Nothing unless the text is a JSON array of numbers.
std::optional<std::vector<double>> Numbers(const std::string& text) {
    // With false as the last argument a syntax error does not throw but gives a discarded value,
    // which is not an array. Empty or broken text therefore ends in nullopt, as does [1, "2"],
    // while [] gives an empty vector.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_array() || !std::all_of(json.begin(), json.end(), [](const auto& item) { return item.is_number(); }))
        return std::nullopt;
    return json.get<std::vector<double>>();
}

void CheckLotteries(const TableReport& report, const Tables& tables) {
    for (const LottoConfig* pool : tables.TbLotto->DataList()) {
        // A pool with both cells empty is left alone. If only one is empty, Numbers gives nothing
        // for it and the pool is reported.
        if (pool->Items.empty() && pool->Weights.empty()) continue;
        const auto items = Numbers(pool->Items);
        const auto weights = Numbers(pool->Weights);
        if (!items || !weights || items->size() != weights->size()) {
            report.Fault(*pool, "Weights", "Items and Weights must be arrays of numbers of one length");
            // The loop below dereferences items, so a pool whose lists could not be read must not
            // get that far.
            continue;
        }
        for (const double number : *items)
            if (const int id = base::ToInt(number);
                !tables.TbItem->GetOrDefault(id) && !tables.TbEquipment->GetOrDefault(id))
                report.Fault(*pool, "Items", fmt::format("'{}' is no item or equipment", id));
    }
}

// Walks each chapter's ranges from the start of the track. A range stores only its end, so it
// begins where the one before it ended, and the first begins at 0.
void CheckTracks(const TableReport& report, const Tables& tables) {
    constexpr int kAreaMeters = constants::SpawnGrid::AreaHeight;
    for (const ChapterConfig* chapter : tables.TbChapter->DataList()) {
        auto ranges = tables.TbChapterSpawn->GetSpawnRangeQueue(chapter->Id);
        // The fault does not leave the loop body; the test of ranges in the loop below is what
        // keeps a missing queue from being read.
        if (!ranges) report.Fault(*chapter, "Id", "the chapter has no rows in TbChapterSpawn");
        int start = 0;
        bool afterSpecial = false;
        for (; ranges && !ranges->empty(); ranges->pop()) {
            const ChapterSpawnConfig& range = *ranges->front();
            const bool special = range.Status != EnemyStatus::Normal;
            // The boss or warden stands in the second area of its range.
            if (range.RangeEnd - start < (special ? 2 : 1) * kAreaMeters)
                report.Fault(range, "RangeEnd", "the range is too short");
            // Of two special ranges in a row, the second gets the fault.
            if (special && afterSpecial)
                report.Fault(range, "Status", "a normal range must lie between two special ones");
            if (special && range.SpecialEnemyId == 0)
                report.Fault(range, "SpecialEnemyId", "the range needs its boss or warden");
            if (!special && range.TotalWeight <= 0) report.Fault(range, "Weight1", "the range needs a weighted enemy");
            start = range.RangeEnd;
            afterSpecial = special;
        }
    }
}

void CheckBagPieces(const TableReport& report, const Tables& tables) {
    for (const WeaponConfig* weapon : tables.TbWeapon->DataList()) {
        if (weapon->AttributeName1 != "target")
            report.Fault(*weapon, "AttributeName1", "the first attribute must be \"target\"");
        // Starts anew for each weapon, so two weapons may share an attribute but one weapon may
        // not have it twice.
        std::set<std::string> names;
        int number = 0;
        for (const std::string& name : ConfigUtil::GetEvenDefault<std::string>(*weapon, PropertyName::AttributeName)) {
            // Empty names are counted too, which keeps the number in step with the column: for
            // "target", "", "target" the fault is at AttributeName3.
            const std::string column = fmt::format("AttributeName{}", ++number);
            if (!name.empty() && !names.insert(name).second)
                report.Fault(*weapon, column, "the weapon already has this attribute");
        }
    }
    for (const WeaponMergeConfig* tier : tables.TbWeaponMerge->DataList()) {
        if (tier->AttributeRatio1 != 1)
            report.Fault(*tier, "AttributeRatio1", "it scales the target kind, so it must be 1");
        // Zeros at the end do no harm, as nothing follows them: ratios of 1, 2, 0, 0 pass, while
        // 1, 2, 0, 3 is reported.
        if ((tier->AttributeRatio2 == 0 && tier->RatioArray.size() > 1) ||
            (tier->AttributeRatio3 == 0 && tier->AttributeRatio4 != 0))
            report.Fault(*tier, "AttributeRatio2", "a 0 shifts the later ratios onto the wrong attributes");
    }
    for (const ShapeConfig* shape : tables.Shape->DataList()) {
        // Places the shape at the origin and looks at the cells it covers. The test for emptiness
        // must come first, because cells[0] does not exist for a shape without cells. Only that
        // first cell is tested for row 0, so the test counts on a top-row cell coming first; for
        // column 0 any cell will do.
        const auto [rows, cols] = shape->GetRowsAndCols();
        const auto cells = shape->GetMatchRowAndCols(0, 0, 0, 0);
        const bool touchesTopAndLeft =
            !cells.empty() && cells[0].first == 0 && std::ranges::count(cells, 0, &ShapeConfig::Cell::second) > 0;
        // The size that the shape reports must match the grid as written: 2 by 3 means two rows
        // with three entries each, so a ragged grid fails.
        const bool isTight =
            rows == std::ssize(shape->ShapeList()) &&
            std::ranges::all_of(shape->ShapeList(), [&](const auto& row) { return std::ssize(row) == cols; });
        if (!touchesTopAndLeft || !isTight)
            report.Fault(*shape, "Shape", "the grid must be a rectangle without an empty border");
    }
}

// The tutorial waits until they have been merged.
void CheckFirstWeapons(const TableReport& report, const Tables& tables) {
    const BasicConfig* list = tables.TbBasic->GetOrDefault(BasicName::INIT_WEAPON);
    if (!list) return;
    // The order matters: tier is looked up only after TryGetMinLevelMergeId has found one. A
    // MergeTarget of 0 means that the tier merges into nothing.
    const auto merges = [&](double weaponId) {
        int tier = 0;
        return tables.TbWeaponMerge->TryGetMinLevelMergeId(base::ToInt(weaponId), tier) &&
               tables.TbWeaponMerge->Get(tier).MergeTarget != 0;
    };
    const auto weapons = Numbers(list->StringValue);
    // Exactly three ids are needed, but they need not differ.
    if (!weapons || weapons->size() != 3 || !std::ranges::all_of(*weapons, merges))
        report.Fault(*list, "StringValue", "the tutorial needs three weapons that merge");
}

// The table would load, and fail only when a player opens the page.
template <class Row>
void CheckOneRewardPerTrack(const TableReport& report, const RowList<Row>& rows) {
    // Fund, step and track together form the key. Step 2 of fund 1 may have one reward for each
    // PaidType, but a second row with the same three values is reported.
    std::set<std::tuple<int, int, int>> taken;
    for (const Row* row : rows)
        if (!taken.emplace(row->FundId, row->Step, row->PaidType).second)
            report.Fault(*row, "PaidType", "the step already has a reward on this track");
}

void CheckPassesAndFunds(const TableReport& report, const Tables& tables) {
    // Each call keeps its own set, so a pass and a fund may use the same numbers.
    CheckOneRewardPerTrack(report, tables.TbPermit->DataList());
    CheckOneRewardPerTrack(report, tables.TbFund->DataList());
}

void CheckFeatures(const TableReport& report, const Tables& tables) {
    const TbFunctionShow& features = *tables.TbFunctionShow;
    for (const FunctionShowConfig* feature : features.DataList()) {
        const FunctionShowConfig* ancestor = feature;
        // Climbs at most as many parents as there are rows. A chain without a circle runs out by
        // then: with three features, A under B under C reaches null on the third step. An ancestor
        // that is still set proves a circle, which also catches features that merely hang below
        // one. A parent without a row ends the climb just like a root.
        for (std::size_t step = 0; ancestor && step < features.DataList().size(); ++step)
            ancestor = features.GetOrDefault(ancestor->ParentFunc);
        if (ancestor) report.Fault(*feature, "ParentFunc", "the parents go round in a circle");
        if (feature->Foreshow == 1 && feature->TaskId == 0)
            report.Fault(*feature, "TaskId", "a previewed feature needs its reward");
    }
}

} // namespace

void CheckGameRules(const TableReport& report) {
    // The braced list compiles only if all checks have the same signature, so a new one must take
    // the report and the tables too.
    for (const auto check : {CheckConstants, CheckRowsAskedForByKey, CheckIdSpace, CheckLotteries, CheckTracks,
                             CheckBagPieces, CheckFirstWeapons, CheckPassesAndFunds, CheckFeatures})
        check(report, report.Tables());
}

} // namespace pack
