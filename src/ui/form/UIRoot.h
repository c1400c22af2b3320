// The part of UIExtension that the launch needs before any game form exists: the root under which all forms live, its
// groups, and the three small real-time tweens that form animations are made of.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Task.h"

#include <string>

namespace engine {
class Camera;
class CanvasGroup;
class Node;
class Slider;
} // namespace engine

namespace framework {
class UIComponent;
}

namespace startup {
class UIInitRootForm;
}

namespace ui::UIExtension {

framework::UIComponent& UIManager();

// The children "UI Form Instances" and "UICamera" of the framework's UI component.
engine::Node* GetInstanceRoot();
engine::Camera* GetUICamera();

// The size of the canvas that layouts are made for. A larger one makes the whole interface smaller.
base::Vec2 GetCanvasScalar();
void ReloadCanvasScalar(base::Vec2 resolution);

// False if the group exists already.
bool AddUIGroup(const std::string& uiGroupName, int depth, bool isDefaultUIGroupHelper = false);
// Closes the group's front form at once, if it has one.
void CloseUIWithUIGroup(const std::string& uiGroupName);

void OpenUIInitRootForm();
// Null until the boot view has initialised itself.
startup::UIInitRootForm* TolvUIInitRootForm();

// Linear, in unscaled time. The first step is taken at once, and the target is set exactly one step after the last.
// A tween stops where it is when `owner` dies.
base::Task<> FadeToAlpha(base::Ref<engine::CanvasGroup> canvasGroup, float alpha, float duration,
                         base::Owner owner = {});
base::Task<> ToScale(base::Ref<engine::Node> node, float scale, float duration, base::Owner owner = {});
base::Task<> SmoothValue(base::Ref<engine::Slider> slider, float value, float duration, base::Owner owner = {});

} // namespace ui::UIExtension
