// What the top bar shows over each full-screen form.
#pragma once

#include "ui/catalogue/EUIFormId.h"

#include <map>
#include <vector>

namespace screens {

struct TopBarRule {
    // The player block and the tab bar.
    bool IsUser = false;
    bool IsBottom = false;
    // The counters' item ids, from left to right.
    std::vector<int> ResIds;
};

class TopBarRuleConfig {
public:
    TopBarRuleConfig();

    ui::EUIFormId RuleType{};
    // That of RuleType. A form that is not listed gets everything.
    TopBarRule Rule() const;

private:
    void Add(const TopBarRule& rule, std::initializer_list<ui::EUIFormId> forms);

    std::map<ui::EUIFormId, TopBarRule> _ResData;
};

} // namespace screens
