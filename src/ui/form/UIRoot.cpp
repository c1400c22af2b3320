/*
 * Finds the interface's root and camera, adds sorted groups under that root, and runs the tweens
 * of the form animations. The node lookups start from the framework's UI component, so that must
 * be registered first. Each tween reads its start value from its target and hands Glide a setter,
 * which Glide calls once per step until the target value is set.
 */
#include "ui/form/UIRoot.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/widgets/Slider.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "startup/launch/UIInitRootForm.h"
#include "ui/form/TolvUIHelpers.h"

namespace ui::UIExtension {
namespace {

// From 0 to 1 in 0.1 s with frames of 0.04 s, the steps are 0.4 and 0.8; the third passes the end
// at 0.12 s, and after one more wait the exact target is set. A duration of 0 skips the loop, so
// nothing is divided by it and the target is set at once.
base::Task<> Glide(base::Owner owner, float start, float target, float duration, base::Action<float> set,
                   base::Task<> (*wait)() = &engine::Time::NextFrame) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Time::UnscaledDelta();
        set(base::Lerp(start, target, elapsed / duration));
        co_await wait();
    }
    set(target);
}

} // namespace

framework::UIComponent& UIManager() {
    return framework::Registry::Get<framework::UIComponent>();
}

engine::Node* GetInstanceRoot() {
    return UIManager().InstanceRoot();
}

engine::Camera* GetUICamera() {
    const engine::Node* node = UIManager().GetNode()->Find("UICamera");
    // Null if either the child or its camera component is absent.
    return node ? node->GetComponent<engine::Camera>() : nullptr;
}

base::Vec2 GetCanvasScalar() {
    return GetInstanceRoot()->Size();
}

void ReloadCanvasScalar(base::Vec2 resolution) {
    GetInstanceRoot()->SetSize(resolution);
    // Only the height counts for the scale: doubling resolution.y halves it. It must not be zero.
    GetInstanceRoot()->SetLocalScale(engine::Screen::kHeight / resolution.y / engine::Screen::kPixelsPerUiUnit);
}

bool AddUIGroup(const std::string& uiGroupName, int depth, bool isDefaultUIGroupHelper) {
    if (isDefaultUIGroupHelper) return UIManager().AddUIGroup(uiGroupName, depth);
    // Checked before the node is created, so a refused name leaves no empty node under the root.
    if (UIManager().HasUIGroup(uiGroupName)) return false;
    engine::Node* node = engine::Node::Create("UI Group - " + uiGroupName, GetInstanceRoot());
    return UIManager().AddUIGroup(uiGroupName, depth, node->AddComponent<TolvUIGroupHelper>());
}

void CloseUIWithUIGroup(const std::string& uiGroupName) {
    const framework::UIGroup* group = UIManager().GetUIGroup(uiGroupName);
    if (group && group->CurrentUIForm()) UIManager().CloseUIForm(group->CurrentUIForm()->SerialId());
}

void OpenUIInitRootForm() {
    if (engine::Node* root = GetInstanceRoot()->Find("UIInitRootForm")) root->SetActive(true);
}

startup::UIInitRootForm* TolvUIInitRootForm() {
    return startup::UIInitRootForm::Instance();
}

base::Task<> FadeToAlpha(base::Ref<engine::CanvasGroup> canvasGroup, float alpha, float duration, base::Owner owner) {
    // Starts from the present alpha, so a fade begun halfway goes on without a jump, yet still
    // takes the full duration. The group is read right here and must exist.
    return Glide(owner, canvasGroup->alpha, alpha, duration,
                 {canvasGroup.GetOwner(), [canvasGroup](float value) { canvasGroup->alpha = value; }});
}

base::Task<> ToScale(base::Ref<engine::Node> node, float scale, float duration, base::Owner owner) {
    // Takes x for the scale of all axes, so the node should be scaled evenly.
    return Glide(owner, node->LocalScale().x, scale, duration,
                 {node.GetOwner(), [node](float value) { node->SetLocalScale(value); }});
}

base::Task<> SmoothValue(base::Ref<engine::Slider> slider, float value, float duration, base::Owner owner) {
    return Glide(owner, slider->Value(), value, duration,
                 {slider.GetOwner(), [slider](float step) { slider->SetValue(step); }}, &engine::Time::EndOfFrame);
}

} // namespace ui::UIExtension
