/*
 * Finds a constant's row by its Type and returns one of its value columns, with a null check where
 * a default stands in for a missing row.
 */
#include "config/global/BasicTables.h"

namespace config {

int TbBasic::GetIntValue(std::string_view basicType) const {
    const BasicConfig* row = GetOrDefault(basicType);
    return row ? row->IntValue : 0;
}

float TbBasic::GetFloatValue(std::string_view basicType) const {
    const BasicConfig* row = GetOrDefault(basicType);
    return row ? row->FloatValue : 0.0f;
}

std::optional<std::string> TbBasic::GetStringValue(std::string_view basicType) const {
    const BasicConfig* row = GetOrDefault(basicType);
    return row ? std::optional(row->StringValue) : std::nullopt;
}

int TbBasic::GetMaxIdleHour(std::string_view type) const {
    // Integer division drops the part hour: 7199 gives 1.
    return Get(type).IntValue / 3600;
}

} // namespace config
