// What shows over the game whatever it is doing, paused included: the host's notices and ads, and the test payment's
// question, which is the same under every SDK. A sheet is a layout on a canvas of its own, above every form, and it
// destroys itself when it is answered.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"
#include "engine/layout/Reflect.h"
#include "ui/ControlKinds.h"

namespace ui {

class Sheet : public engine::Component {
    VORLEK_COMPONENT(Sheet, engine::Component);

public:
    VORLEK_CONTROLS(m_Txt_Headline, m_Txt_Detail);
    VORLEK_CLICKS(Accept, Decline);

    // Shows that layout of content/layouts/prefabs. Ends with whether the player accepted.
    static base::Task<bool> Ask(std::string_view layout, std::string headline, std::string detail);

private:
    void Answer(bool accepted);

    base::Completion<bool> m_answer;
};

// The product and its price, and Cancel or Pay (nodes `CancelPayment`, `Pay`). Ends with whether the player said Pay.
base::Task<bool> AskTestPayment(std::string product, std::string price);

} // namespace ui
