// The form catalogue: where each form's layout is, which group it opens in, and how the groups are stacked.
// All of it is constant.
#pragma once

#include "base/Any.h"
#include "ui/catalogue/EUIFormId.h"

#include <array>
#include <map>
#include <string>
#include <utility>

namespace ui {

// A member's name is also the name of its group in the framework.
VORLEK_ENUM(EUIGroupName, AlwaysBottom, Background, Panel, Dialog, PopUI, Float, Guide, TopBar, UIEffect);

// Chooses the rule that gives a layout its path.
enum class EUIFormType { MainForm = 1, SubForm = 2, ComSubForm = 3 };

struct UIFormInfo {
    EUIFormType FormType;
    std::string ModuleName;
    std::string AssetName;
    EUIGroupName UIGroupName;
    // Otherwise opening the form again only brings the open one to the front.
    bool AllowMultiInstance;
    bool PauseCoveredUIForm;
};

namespace ConstantUI {

using ui::EUIFormId, ui::EUIFormType, ui::EUIGroupName, ui::UIFormInfo;

// Each group's depth, in the order the groups are created. Deeper is drawn later.
inline constexpr std::array<std::pair<EUIGroupName, int>, 9> UIGroups{{
    {EUIGroupName::AlwaysBottom, 1000},
    {EUIGroupName::Background, 2000},
    {EUIGroupName::Panel, 3000},
    {EUIGroupName::TopBar, 4000},
    {EUIGroupName::Dialog, 5000},
    {EUIGroupName::PopUI, 6000},
    {EUIGroupName::Float, 7000},
    {EUIGroupName::Guide, 8000},
    {EUIGroupName::UIEffect, 9000},
}};

inline constexpr std::array BattlePauseUIForms{EUIFormId::UIBattleStoreBagForm};
inline constexpr std::array<int, 0> PauseUIFormIds{};

const std::map<EUIFormId, UIFormInfo>& uiForms();

// Null for a number that is no form.
const UIFormInfo* GetUIFormInfo(EUIFormId id);

// By the name of a form class. A class that is no member logs an error and gives null.
const UIFormInfo* GetUIFormInfo(const std::type_info& formClass);
template <class Form>
const UIFormInfo* GetUIFormInfo() {
    return GetUIFormInfo(typeid(Form));
}

} // namespace ConstantUI
} // namespace ui
