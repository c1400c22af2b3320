// Ties the button on its node to a feature. While the feature is closed the button is hidden, grey or locked, as the
// feature's table row says, and a tap tells the player how to open it. A feature that has opened stays so until its
// unlock banner, if it has one, flies to the button. It looks again when enabled and on Refresh.
#pragma once

#include "engine/layout/Reflect.h"
#include "server/reddot/FunctionShowTypes.h"

namespace ui {

class FunctionShowButton : public engine::Component {
    VORLEK_COMPONENT(FunctionShowButton, engine::Component);

public:
    server::EFunctionShowFunc m_FunctionShowFunc{};
    base::Ref<engine::Node> m_LockImage;
    // The image on the same node, unless set.
    base::Ref<engine::Image> m_GrayImage;
    VORLEK_PROPERTIES(m_FunctionShowFunc, m_LockImage, m_GrayImage);

    // As of the last check.
    server::EFunctionShowStatus functionShowStatus{};

    void Refresh();

protected:
    void OnCreate() override { OnLayoutFinished(); }
    void OnEnable() override;
    void OnRectChanged() override { isLayoutDirty = true; }
    void Update() override;

private:
    void HandleButtonEvent(server::EFunctionShowStatus status);
    void AddCustomButton();
    void ShowLockDescription();
    void OnLayoutFinished();

    // The invisible button that takes the taps while the real one is off.
    base::Ref<engine::Node> _customButton;
    bool isLayoutDirty = true;
};

} // namespace ui
