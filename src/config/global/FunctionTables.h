// The hall features that unlock one by one: the rule, the preview texts and the form of each.
#pragma once

#include "config/table/Table.h"

namespace config {

struct FunctionShowConfig : ConfigRowBase {
    VORLEK_COLUMNS(FunctionShowConfig, (int, Id), (std::string, FunctionName), (std::string, Func), (int, Display),
                   (std::string, UnlockType), (int, UnlockValue), (std::string, UnlockCondition),
                   (std::string, UnlockRemind), (std::string, UnlockDescribe), (std::string, UnlockIcon),
                   (std::string, PrefabUrl), (std::string, Name), (std::string, Describe), (int, Remind),
                   (std::string, Scene), (std::string, SceneParams), (int, UnlockAnimation), (int, Foreshow),
                   (int, TaskId), (int, IsStore), (std::string, ParentFunc));
};

class TbFunctionShow : public Table<FunctionShowConfig, &FunctionShowConfig::Func> {
public:
    using Table::Table;

    RowList<FunctionShowConfig> GetForeFunctionShowList() const;
};

} // namespace config
