// Which asset group a game procedure draws on, by the procedure's full name.
#pragma once

#include "base/OrderedMap.h"

#include <string>
#include <vector>

namespace ui::Constant {

struct ProcedureInfo {
    std::string ProcedureName;
    bool IsCheckAsset = false;
    bool IsJumpScene = false;
    std::string GroupName;
};

namespace Procedure {

inline constexpr auto ProcedureMainScene = "HotfixBusiness.Procedure.ProcedureMainScene";
inline constexpr auto ProcedureBattleScene = "HotfixBusiness.Procedure.ProcedureBattleScene";

const base::OrderedMap<std::string, ProcedureInfo>& ProcedureInfos();
// Each group once.
const std::vector<std::string>& GetProcedureGroupNames();

// False, or empty, for a procedure that is not listed.
bool IsJumpScene(const std::string& procedureName);
bool IsCheckAsset(const std::string& procedureName);
std::string FindAssetGroup(const std::string& procedureName);

} // namespace Procedure
} // namespace ui::Constant
