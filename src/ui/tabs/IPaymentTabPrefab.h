// What the root of a tab page implements. The page may also be a form: its OnInit and OnOpen then run after these
// calls, and it can be opened twice without a close in between.
#pragma once

#include "ui/catalogue/UIFormData.h"

namespace ui {

class IPaymentTabPrefab {
public:
    // Each time the page is chosen. The user data is the tab's customData, a std::string.
    virtual void SetCustomData(const UIFormDataPtr& data) {}
    // After SetCustomData, and whenever the host comes back into view.
    virtual void RefreshUI() = 0;
    // Once, when the page has been loaded.
    virtual void ContainerOnInit(const UIFormDataPtr& data) {}

protected:
    ~IPaymentTabPrefab() = default;
};

} // namespace ui
