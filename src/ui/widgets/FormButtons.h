// Components that make a button open a form, so that most navigation can be written in layouts alone.
#pragma once

#include "engine/layout/Reflect.h"
#include "ui/catalogue/EUIFormId.h"

namespace config {
struct HelpConfig;
}

namespace engine {
class Button;
}

namespace ui {

// For a button that holds both: the name decides unless it is empty or names no form, and each is updated to match.
void OpenFormByName(std::string& name, EUIFormId& id);

// <IconButton class="HallBtnItem" m_EUIFormId="UIMailForm" .../>
class HallBtnItem : public engine::Component {
    VORLEK_COMPONENT(HallBtnItem, engine::Component);

public:
    EUIFormId m_EUIFormId{};
    // If set, it decides.
    std::string m_eUIFormIdName;
    // The button on the same node, unless set.
    base::Ref<engine::Button> m_SkipBtn;
    VORLEK_PROPERTIES(m_EUIFormId, m_eUIFormIdName, m_SkipBtn);

    void SetEUIFormId(EUIFormId id);
    void OnClickSkipBtn();

protected:
    void OnCreate() override;
};

// Shows a row of the help table. In a layout: <Help id="3"/>.
class HelpItem : public engine::Component {
    VORLEK_COMPONENT(HelpItem, engine::Component);

public:
    int _helpId = 0;
    VORLEK_PROPERTIES(_helpId);

    static const config::HelpConfig* GetHelpConfig(int id);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    base::Ref<engine::Button> _clickBtn;
};

// <Button class="Advice" click="OnShowAdviceDetail" .../>
class Advice : public engine::Component {
    VORLEK_COMPONENT(Advice, engine::Component);

public:
    VORLEK_CLICKS(OnShowAdviceDetail);
};

} // namespace ui
