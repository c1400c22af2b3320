/*
 * Reads the config tables for callers that want odds, caps, or rows by kind, period or scene. Many
 * functions only turn an enum into its description and pass that text to the table's own lookup,
 * so the description has to equal the text in the rows. The others walk the rows to filter, group
 * or find the largest. Lists returned by value can be changed freely, but the pointers in them
 * still lead to the table's rows.
 */
#include "shell/util/TableUtil.h"

#include "config/content/ItemTables.h"
#include "config/content/MarketTables.h"
#include "config/content/StoreTables.h"
#include "config/content/TaskTables.h"
#include "config/global/AttributeTables.h"
#include "config/global/BasicTables.h"
#include "config/global/TextTables.h"
#include "config/loading/GameTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "playerdata/growth/AttributeServerData.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"

namespace shell::TableUtil {
namespace {

using namespace config;
using Util::GetDescription;

// Pools with this TaskType show their prizes as "Random ..." in both kinds of odds.
constexpr std::string_view kGemPool = "lotto_gem";

// Items and Weights are two JSON arrays read side by side: weight i belongs to item i. An empty
// answer makes GetLottoQualityInfos turn to the qualities instead.
std::vector<LottoQualityInfo> OddsByItem(const LottoConfig& pool) {
    if (pool.Items.empty() || pool.Weights.empty()) return {};
    const auto weights = base::FromJson<std::vector<float>>(base::ParseJson(pool.Weights));
    const auto itemIds = base::FromJson<std::vector<int>>(base::ParseJson(pool.Items));
    // Without this check, fewer weights than items would make weights[i] read past the end.
    if (weights.size() != itemIds.size()) return {};

    std::vector<LottoQualityInfo> odds;
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        const ItemConfig* item = Tb().TbItem->GetOrDefault(itemIds[i]);
        // An id without a row drops out with its weight, so the weights returned can add up to
        // less than the pool's. The index still moves on, which keeps the later pairs right.
        if (!item) continue;
        // A name that already starts with "Random" stays as it is, so the word never stands there
        // twice.
        const bool needsPrefix = pool.TaskType == kGemPool && !item->Name.starts_with("Random");
        odds.push_back(
            {item->ItemQuality, needsPrefix ? framework::JoinWords("Random", item->Name) : item->Name, weights[i]});
    }
    return odds;
}

// Here the weights come by quality, and the colour table supplies the name. A quality without a
// colour row is left out.
std::vector<LottoQualityInfo> OddsByQuality(const LottoConfig& pool) {
    std::vector<LottoQualityInfo> odds;
    for (const auto& [quality, weight] : pool.GetLottoQualitys())
        if (const QColorConfig* colour = Tb().QColor->GetOrDefault(quality))
            odds.push_back(
                {quality,
                 pool.TaskType == kGemPool ? framework::JoinWords("Random", colour->Name, "Gem") : colour->Name,
                 weight});
    return odds;
}

// The list comes by value, so erasing from it leaves the table's own list whole.
RowList<TaskConfig> OfScene(RowList<TaskConfig> tasks, int scene) {
    std::erase_if(tasks, [scene](const TaskConfig* task) { return task->Scene != scene; });
    return tasks;
}

} // namespace

// The fallback also applies when none of the listed items has a row. The sort is stable: qualities
// 3, 1, 3 become 1, 3, 3, and the two threes keep the pool's order.
std::vector<LottoQualityInfo> GetLottoQualityInfos(const LottoConfig& config) {
    std::vector<LottoQualityInfo> odds = OddsByItem(config);
    if (odds.empty()) odds = OddsByQuality(config);
    std::ranges::stable_sort(odds, {}, &LottoQualityInfo::quality);
    return odds;
}

// The bonus counts as 0 while the attribute block is absent or holds no data; the table's value
// then stands alone.
int RealEnergyMaxLimit() {
    const auto* block = DataUtil::GetServerData<playerdata::AttributeServerData>();
    const int bonus = block && block->ReadData() ? block->ReadData()->attribute.energy_expand : 0;
    return base::WrappingAdd(Tb().TbBasic->GetIntValue(BusinessConstants::BasicName::MAX_STRENGTH), bonus);
}

RowList<MarketConfig> GetMarketConfigByTab(const TbMarket& tbMarket, EMarketTabCfg tab) {
    return tbMarket.GetMarketConfigs(static_cast<int>(tab));
}

base::OrderedMap<std::string, RowList<NameConfig>> GetNameCfgs(const TbName& tbName) {
    using namespace BusinessConstants::NameFormat;
    base::OrderedMap<std::string, RowList<NameConfig>> byKind;
    // A row of any type other than FIRSTNAME goes under SECONDNAME, so there are at most two keys.
    for (const NameConfig* row : tbName.DataList())
        byKind[row->Type == FIRSTNAME ? FIRSTNAME : SECONDNAME].push_back(row);
    return byKind;
}

const RowList<SigningConfig>& GetDataByESignType(const TbSigning& tbSigning, ESignType signType) {
    return tbSigning.GetDataBySignType(GetDescription(signType));
}

// The search starts at 0, which is also the answer when the type has no rows.
int RequirementMax(const TbSigning& tbSigning, std::string_view signType) {
    int largest = 0;
    for (const SigningConfig* row : tbSigning.GetDataBySignType(signType))
        largest = std::max(largest, row->Requirement);
    return largest;
}

// Null when the type has no rows, as max_element would then give an end that must not be read. Of
// several rows with the same largest Requirement, the first is taken.
const SigningConfig* GetRequirementMaxConfig(const TbSigning& tbSigning, ESignType signType) {
    const RowList<SigningConfig>& rows = GetDataByESignType(tbSigning, signType);
    return rows.empty() ? nullptr : *std::ranges::max_element(rows, {}, &SigningConfig::Requirement);
}

base::OrderedMap<int, const SigningConfig*> GetAccSigningConfigs(const TbSigning& tbSigning) {
    base::OrderedMap<int, const SigningConfig*> byRequirement;
    // emplace keeps the first row and reports the second as refused. Requirements 3, 7, 7
    // therefore throw at the second 7 instead of silently losing a reward.
    for (const SigningConfig* row : GetDataByESignType(tbSigning, ESignType::Accumulate))
        if (!byRequirement.emplace(row->Requirement, row).second)
            throw std::invalid_argument(base::Format("Two sign-in rewards require {0} days.", row->Requirement));
    return byRequirement;
}

const RowList<StoreConfig>& GetStoreConfigsByType(const TbStore& tbStore, EStoreTypeCfg type) {
    return tbStore.GetStoreConfigsByType(GetDescription(type));
}

// Both branches give the caller a copy, even where nothing is filtered.
RowList<TaskConfig> GetTaskByTimeType(const TbTask& tbTask, ETaskTimeType taskTimeType) {
    const RowList<TaskConfig>& tasks = tbTask.GetTaskByTimeType(GetDescription(taskTimeType));
    return taskTimeType == ETaskTimeType::Total ? OfScene(tasks, 1) : tasks;
}

// Builds on GetTaskByTimeType, so lifetime tasks arrive here already cut to scene 1, and only the
// weekly ones need a further cut.
RowList<TaskConfig> GetTaskForNormalByTimeType(const TbTask& tbTask, ETaskTimeType taskTimeType) {
    const RowList<TaskConfig> tasks = GetTaskByTimeType(tbTask, taskTimeType);
    return taskTimeType == ETaskTimeType::Weekly ? OfScene(tasks, 0) : tasks;
}

// The groups come as the table has them; the scene filters of the two functions above are not
// applied.
base::OrderedMap<int, RowList<TaskConfig>> GetTaskDicByData(const TbTask& tbTask, ETaskTimeType taskTimeType) {
    return tbTask.GetTaskDicByData(GetDescription(taskTimeType));
}

const RowList<TaskIntegralConfig>& GetDataByTimeType(const TbTaskIntegral& tbTaskIntegral, ETaskTimeType taskTimeType) {
    return tbTaskIntegral.GetDataByTimeType(GetDescription(taskTimeType));
}

RowList<TaskIntegralConfig> GetDataByTimeTypeWithoutEnd(const TbTaskIntegral& tbTaskIntegral,
                                                        ETaskTimeType taskTimeType) {
    return tbTaskIntegral.GetDataByTimeTypeWithoutEnd(GetDescription(taskTimeType));
}

const TaskIntegralConfig* GetDataByTimeTypeAndRequirement(const TbTaskIntegral& tbTaskIntegral, ETaskTimeType timeType,
                                                          int requirement) {
    return tbTaskIntegral.GetDataByTimeTypeAndRequirement(GetDescription(timeType), requirement);
}

} // namespace shell::TableUtil
