/*
 * Reads tuning values from the basic table by key on each call, keeping no copy. Plain numbers
 * pass straight through, the bag's sides are clamped so that a bad value can't size a huge or
 * negative grid, and lists are parsed from JSON text.
 */
#include "battle/rules/data/Settings.h"

#include "base/Json.h"
#include "base/Log.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"

#include <algorithm>

namespace battle {

int IntSetting(std::string_view key) {
    return config::Tb().TbBasic->GetIntValue(key);
}

float FloatSetting(std::string_view key) {
    return config::Tb().TbBasic->GetFloatValue(key);
}

int BagRows() {
    return std::clamp(IntSetting(BasicName::BATTLE_STORE_MAX_ROWS), 0, kMostBagSide);
}

int BagColumns() {
    return std::clamp(IntSetting(BasicName::BATTLE_STORE_MAX_COLS), 0, kMostBagSide);
}

std::vector<int> ListSetting(std::string_view key) {
    const std::string text = config::Tb().TbBasic->GetStringValue(key).value_or("");
    // A missing or empty setting returns here, before the parser, and so is not logged as an
    // error.
    if (text.empty()) return {};
    try {
        return base::FromJson<std::vector<int>>(base::ParseJson(text));
    } catch (const base::JsonError&) {
        base::Log(base::LogLevel::Error, "The setting {} is not a list of integers", key);
        return {};
    }
}

} // namespace battle
