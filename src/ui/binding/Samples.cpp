/*
 * Binds a sample's controls by position and reacts to its button, tracks whether a mouse drag may
 * move something, and hands a node to Scene::Persist.
 */
#include "ui/binding/Samples.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "ui/Controls.h"
#include "ui/binding/ComponentAutoBindTool.h"
#include "ui/widgets/InputExtension.h"
#include "ui/widgets/UISelection.h"

namespace ui {

void AutoBindTest::OnStart() {
    // Must come first, because the next line dereferences m_Btn_Test2.
    GetBindComponents();
    m_Btn_Test2->onClick.Add({this, [this] {
                                  SetText(m_Txt_Test3, fmt::format("点击了按钮{}次", ++count));
                                  SetShown(m_Img_Test1, !m_Img_Test1->GetNode()->ActiveSelf());
                              }});
}

void AutoBindTest::GetBindComponents() {
    auto& controls = base::Deref(GetComponent<ComponentAutoBindTool>());
    m_Btn_Test2 = controls.GetBindComponent<engine::Button>(0);
    m_Drop_Test4 = controls.GetBindComponent<UISelection>(1);
    m_Img_Test1 = controls.GetBindComponent<engine::Image>(2);
    m_Img_Test4 = controls.GetBindComponent<engine::Image>(3);
    m_Txt_Test3 = controls.GetBindComponent<engine::Label>(4);
}

void Foo::Update() {
    // Turns true in the first frame in which the button is held with the mouse off the UI, then
    // stays true over the UI until release.
    canmove = engine::Input::GetMouseButton(button) && (canmove || !InputExtension::IsMouseRaycastUI());
}

void DontDestorySceneObject::OnCreate() {
    engine::Scene::Persist(GetNode());
}

} // namespace ui
