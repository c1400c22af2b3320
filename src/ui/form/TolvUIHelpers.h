// How the framework builds this game's groups and forms: each group is a full-screen canvas sorted by its depth, and
// each form fills its group. The helpers live under the UI component for as long as it does.
#pragma once

#include "framework/ui/UIHelpers.h"

namespace ui {

class TolvUIGroupHelper : public framework::UIGroupHelperBase {
public:
    // Lifts every group above whatever else the screen canvas holds.
    static constexpr int DepthFactor = 10000;

    void SetDepth(int depth) override;
};

class TolvUIFormHelper : public framework::UIFormHelperBase {
public:
    framework::UIForm* CreateUIForm(engine::Node* uiFormInstance, framework::UIGroup& uiGroup,
                                    const base::Any& userData) override;

protected:
    void OnStart() override;
};

} // namespace ui
