// A fixture for tests of screens. The client has its tables and a new player's state, and no form is open. It stays in
// the login procedure, so that neither the hall nor the tutorial gets in the way.
#pragma once

#include "tests/client/ClientTest.h"
#include "ui/UIExtension.h"

namespace tests {

class ScreenTest : public ClientTest {
protected:
    ScreenTest();

    // Runs until the form has popped in. Throws if it is not open by then.
    ui::UIBaseForm& Open(ui::EUIFormId id, base::Any userData = {});
    template <class Form>
    Form& Open(ui::EUIFormId id, base::Any userData = {}) {
        return dynamic_cast<Form&>(Open(id, std::move(userData)));
    }
    static bool IsOpen(ui::EUIFormId id) { return ui::UIExtension::HasUIForm(id); }
    void CloseAllForms();

    // Builds a layout, with the theme's tags, in front of the full-screen forms.
    engine::Node& Build(std::string_view xml);

    // Takes a query of the driver's.
    static bool Shown(std::string_view query) { return drive::Driver::Find(query) != nullptr; }
};

// A client without the publisher's SDK: it waits at the login form.
drive::DriverOptions PlainLogin();

} // namespace tests
