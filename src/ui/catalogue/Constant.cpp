/*
 * Holds a fixed table of procedures and answers questions about them by full name. The three
 * lookups and the list of groups all read ProcedureInfos, so a new row there reaches them all.
 */
#include "ui/catalogue/Constant.h"

#include <algorithm>

namespace ui::Constant::Procedure {

const base::OrderedMap<std::string, ProcedureInfo>& ProcedureInfos() {
    // The two flags stand in the order IsCheckAsset, IsJumpScene, so the battle scene is the one
    // that jumps.
    static const base::OrderedMap<std::string, ProcedureInfo> infos{
        {ProcedureMainScene, {ProcedureMainScene, false, false, "BusinessAssets"}},
        {ProcedureBattleScene, {ProcedureBattleScene, false, true, "BusinessAssets"}},
    };
    return infos;
}

const std::vector<std::string>& GetProcedureGroupNames() {
    static const std::vector<std::string> groupNames = [] {
        // Keeps the order of first appearance; both rows name BusinessAssets, so the result has
        // one element.
        std::vector<std::string> names;
        for (const auto& [name, info] : ProcedureInfos())
            if (std::ranges::find(names, info.GroupName) == names.end()) names.push_back(info.GroupName);
        return names;
    }();
    return groupNames;
}

bool IsJumpScene(const std::string& procedureName) {
    return base::ValueOr(ProcedureInfos(), procedureName).IsJumpScene;
}

bool IsCheckAsset(const std::string& procedureName) {
    return base::ValueOr(ProcedureInfos(), procedureName).IsCheckAsset;
}

std::string FindAssetGroup(const std::string& procedureName) {
    return base::ValueOr(ProcedureInfos(), procedureName).GroupName;
}

} // namespace ui::Constant::Procedure
