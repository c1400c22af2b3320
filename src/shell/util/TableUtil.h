// The table queries that several screens and data blocks share. Most turn an enum into the text under which a table
// groups its rows. A list returned by reference is the table's own.
#pragma once

#include "base/OrderedMap.h"
#include "config/table/ConfigRowBase.h"
#include "shell/constants/Enums.h"

namespace config {
class TbMarket;
class TbName;
class TbSigning;
class TbStore;
class TbTask;
class TbTaskIntegral;
struct LottoConfig;
struct MarketConfig;
struct NameConfig;
struct SigningConfig;
struct StoreConfig;
struct TaskConfig;
struct TaskIntegralConfig;
} // namespace config

namespace shell::TableUtil {

using config::RowList;

struct LottoQualityInfo {
    int quality = 0;
    std::string name;
    float weight = 0;
};

// A pool's odds by rising quality: of its items where it lists them, else of its qualities.
std::vector<LottoQualityInfo> GetLottoQualityInfos(const config::LottoConfig& config);
// The stamina cap with the player's bonus.
int RealEnergyMaxLimit();

RowList<config::MarketConfig> GetMarketConfigByTab(const config::TbMarket& tbMarket, EMarketTabCfg tab);
// By NameFormat::FIRSTNAME and SECONDNAME; a kind without rows has no entry.
base::OrderedMap<std::string, RowList<config::NameConfig>> GetNameCfgs(const config::TbName& tbName);

const RowList<config::SigningConfig>& GetDataByESignType(const config::TbSigning& tbSigning, ESignType signType);
int RequirementMax(const config::TbSigning& tbSigning, std::string_view signType);
const config::SigningConfig* GetRequirementMaxConfig(const config::TbSigning& tbSigning, ESignType signType);
// By Requirement. Throws if two rows share one.
base::OrderedMap<int, const config::SigningConfig*> GetAccSigningConfigs(const config::TbSigning& tbSigning);

const RowList<config::StoreConfig>& GetStoreConfigsByType(const config::TbStore& tbStore, EStoreTypeCfg type);

// Of the lifetime tasks, only those of scene 1. The "normal" form also keeps only scene 0 of the weekly ones.
RowList<config::TaskConfig> GetTaskByTimeType(const config::TbTask& tbTask, ETaskTimeType taskTimeType);
RowList<config::TaskConfig> GetTaskForNormalByTimeType(const config::TbTask& tbTask, ETaskTimeType taskTimeType);
base::OrderedMap<int, RowList<config::TaskConfig>> GetTaskDicByData(const config::TbTask& tbTask,
                                                                    ETaskTimeType taskTimeType);

const RowList<config::TaskIntegralConfig>& GetDataByTimeType(const config::TbTaskIntegral& tbTaskIntegral,
                                                             ETaskTimeType taskTimeType);
RowList<config::TaskIntegralConfig> GetDataByTimeTypeWithoutEnd(const config::TbTaskIntegral& tbTaskIntegral,
                                                                ETaskTimeType taskTimeType);
const config::TaskIntegralConfig* GetDataByTimeTypeAndRequirement(const config::TbTaskIntegral& tbTaskIntegral,
                                                                  ETaskTimeType timeType, int requirement);

} // namespace shell::TableUtil
