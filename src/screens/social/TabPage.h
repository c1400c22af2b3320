// A page of the club screen or of the rankings. Its host drives it through OnOpen and OnClose alone, and there is no
// framework form behind it.
#pragma once

#include "ui/form/UIFixBaseForm.h"
#include "ui/tabs/IPaymentTabPrefab.h"

namespace screens::social {

class TabPage : public ui::UIFixBaseForm, public ui::IPaymentTabPrefab {
public:
    void RefreshUI() override {}
};

} // namespace screens::social
