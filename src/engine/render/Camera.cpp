/*
 * Keeps the enabled cameras in one shared list, in the order they were enabled, and builds the map
 * from world to screen points afresh from the camera's node on each call.
 */
#include "engine/render/Camera.h"

#include "base/Context.h"

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<Camera*> all;
};

Affine ViewFrom(base::Vec2 center, float degrees, float halfHeight) {
    const float pixelsPerUnit = Screen::kHeight / (2 * halfHeight);
    Affine view = Affine::From({0, 0}, -degrees, base::Vec2(pixelsPerUnit));
    // Solved last, as it needs the turn and scale: the origin that sends `center` to the middle of
    // the screen.
    view.origin = Screen::Size() / 2.0f - view.Vector(center);
    return view;
}

} // namespace

Camera* Camera::Main() {
    // Tags form the outer loop, so a tagged camera wins even over an untagged one enabled earlier.
    for (const char* tag : {kMainTag, ""})
        for (Camera* camera : base::Static<EnabledCameras>().all)
            if (camera->GetNode()->Tag() == tag) return camera;
    return nullptr;
}

Affine Camera::MainView() {
    const Camera* camera = Main();
    return camera ? camera->View() : ViewFrom({0, 0}, 0, 5);
}

Affine Camera::View() const {
    return ViewFrom(GetNode()->Position(), GetNode()->Rotation(), orthographicSize);
}

base::Vec3 Camera::WorldToScreenPoint(base::Vec3 world) const {
    return {View().Point(world), 0};
}

base::Vec3 Camera::ScreenToWorldPoint(base::Vec2 screenPoint) const {
    return {View().Inverse().Point(screenPoint), 0};
}

void Camera::OnEnable() {
    base::Static<EnabledCameras>().all.push_back(this);
}

void Camera::OnDisable() {
    std::erase(base::Static<EnabledCameras>().all, this);
}

} // namespace engine
