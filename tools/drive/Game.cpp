#include "tools/drive/Game.h"

#include "engine/asset/Assets.h"
#include "tools/drive/Sight.h"
#include "ui/UIExtension.h"

namespace drive {

void Open(Driver& driver, std::string_view formName) {
    const std::optional<ui::EUIFormId> id = base::ParseEnum<ui::EUIFormId>(formName);
    if (!id) throw std::runtime_error("There is no form " + std::string(formName));
    ui::UIExtension::OpenUI(*id);
    driver.UntilForm(formName, 5);
    driver.Wait(0.6f);
}

base::Json State(const Driver& driver) {
    base::Json forms = base::Json::array();
    for (const OpenForm& form : OpenForms())
        forms.push_back(form.name);
    return {{"procedure", CurrentProcedure()},
            {"forms", forms},
            {"exceptions", driver.Exceptions()},
            {"missing_assets", engine::Assets::Missing()}};
}

} // namespace drive
