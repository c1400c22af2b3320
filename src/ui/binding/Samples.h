// Three of the smallest possible components: binding by position, asking what is under the mouse, and outliving a
// scene.
#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/layout/Reflect.h"

namespace engine {
class Button;
}

namespace ui {

class UISelection;

// Counts the clicks on its button. The ComponentAutoBindTool beside it lists the five controls in this order.
class AutoBindTest : public engine::Component {
protected:
    void OnStart() override;

private:
    void GetBindComponents();

    base::Ref<engine::Button> m_Btn_Test2;
    base::Ref<UISelection> m_Drop_Test4;
    base::Ref<engine::Image> m_Img_Test1, m_Img_Test4;
    base::Ref<engine::Label> m_Txt_Test3;
    int count = 0;
};

// Says whether a drag with that mouse button may move something.
class Foo : public engine::Component {
public:
    bool canmove = false;
    engine::PointerButton button = engine::PointerButton::Left;

protected:
    void Update() override;
};

class DontDestorySceneObject : public engine::Component {
protected:
    void OnCreate() override;
};

} // namespace ui
