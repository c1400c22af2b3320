// An orthographic view centred on its node. The main camera draws everything that is not on a screen canvas; any other
// only converts points. One at the origin with size kUiSize matches the screen canvases.
#pragma once

#include "base/Math.h"
#include "engine/scene/Component.h"
#include "engine/window/Screen.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr float kUiSize = Screen::kHeight / Screen::kPixelsPerUiUnit / 2;
    static constexpr const char* kMainTag = "MainCamera";
    static constexpr base::Color kDefaultBackground = base::Color::Rgb(0x231942);

    // Half the height of the view, in world units.
    float orthographicSize = 5;
    base::Color backgroundColor = kDefaultBackground;

    // The enabled camera whose node is tagged kMainTag, or else the first enabled one without a tag. Null if there is
    // none, and then the world is seen from the origin with size 5.
    static Camera* Main();
    // World to screen points through the main camera.
    static Affine MainView();

    float Aspect() const { return static_cast<float>(Screen::kWidth) / Screen::kHeight; }
    Affine View() const;
    base::Vec3 WorldToScreenPoint(base::Vec3 world) const;
    // The answer lies in the plane z = 0.
    base::Vec3 ScreenToWorldPoint(base::Vec2 screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
