// Covers the game while an order is being paid, and asks the game server after it until it is confirmed. The platform
// SDK opens it with a platform::CheckPayResultFormData, and closes it when the payment sheet reports.
#pragma once

#include "ui/form/UIFixBaseForm.h"

namespace screens {

class UICheckPayResultForm : public ui::UIFixBaseForm {
    VORLEK_COMPONENT(UICheckPayResultForm, ui::UIFixBaseForm);

public:
    // Gives up waiting, though not in the first half minute.
    VORLEK_CLICKS(TapClose);

    void OnOpen(const base::Any& userData) override;
    void OnClose(bool isShutdown, const base::Any& userData) override;

private:
    // The wait for one order. An answer still counts when it comes after the form has closed or gone on to another.
    struct Run;

    static base::Task<> CheckServerPayResult(std::shared_ptr<Run> run);

    std::shared_ptr<Run> m_run;
};

} // namespace screens
