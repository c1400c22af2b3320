// The shooting range with short ways to what the rules' tests keep reaching for.
#pragma once

#include "battle/rules/data/BattleRoleData.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "shell/registry/CustomGameEntry.h"
#include "tests/battle/RangeTest.h"

namespace tests {

class RulesTest : public RangeTest {
protected:
    template <class Manager>
    static Manager& The() {
        return *shell::CustomGameEntry::Get<Manager>();
    }
    // Each test loads tables of its own, so it may bend a row.
    template <class Row>
    static Row& Bend(const Row& row) {
        return const_cast<Row&>(row);
    }
    static void SetText(std::string_view setting, std::string text) {
        Bend(config::Tb().TbBasic->Get(setting)).StringValue = std::move(text);
    }
};

} // namespace tests
