// The user data of UISelectItemForm, the "how many?" dialog, passed by value.
#pragma once

#include "base/Delegate.h"

#include <string>

namespace ui {

struct SelectItemFormData {
    int TotalCount = 0;
    // 0 shows IconUrl instead.
    int ItemId = 0;
    // The currency, and the price of one.
    int ConsumeItemId = 0;
    int SingleConsume = 0;
    base::Action<int> ConfirmBtnCallback;
    // Given the count and the description shown.
    base::Action<int, const std::string&> ValueChangeCallback;
    std::string IconUrl;
    std::string Description;
    std::string Title;
    bool SelectMaxCount = false;
};

} // namespace ui
