// The macros with which a component class says, once, what layouts may fill in and call. docs/layouts.md explains them.
//
//     class UIHelpForm : public UIFixBaseForm {
//         VORLEK_COMPONENT(UIHelpForm, UIFixBaseForm);
//     public:
//         VORLEK_CONTROLS(m_Btn_Close, m_TxtM_title, (engine::Image, Icon));
//         VORLEK_CLICKS(Btn_CloseEvent);
//         int helpId = 0;
//         VORLEK_PROPERTIES(helpId);
//     };
//
// The lists are only read where the class is registered (Registry.h), so a header needs no control's definition.
#pragma once

#include "base/Macros.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <type_traits>

// Comes first in a class that uses any of the others. What `Base` declares is inherited.
#define VORLEK_COMPONENT(Self, ...)                                                                                    \
    friend struct ::engine::Reflection;                                                                                \
    using LayoutSelf = Self;                                                                                           \
    using LayoutBase = __VA_ARGS__

// Declares a Ref for each control, which the layout must bind. An item is a name with a known prefix, or (Type, name).
#define VORLEK_CONTROLS(...)                                                                                           \
    VORLEK_FOR_EACH(VORLEK_DECLARE_CONTROL, ~, __VA_ARGS__)                                                            \
    VORLEK_LAYOUT_LIST(DescribeControls, VORLEK_DESCRIBE_CONTROL, __VA_ARGS__)

// Declares `void Name();` for each, and lets layouts name it. Btn_XEvent is wired to the control m_Btn_X unasked.
#define VORLEK_CLICKS(...)                                                                                             \
    VORLEK_FOR_EACH(VORLEK_DECLARE_CLICK, ~, __VA_ARGS__)                                                              \
    VORLEK_LAYOUT_LIST(DescribeClicks, VORLEK_DESCRIBE_HANDLER, __VA_ARGS__)

// Members and methods that the class declares itself, for layouts to set and to name.
#define VORLEK_PROPERTIES(...) VORLEK_LAYOUT_LIST(DescribeProperties, VORLEK_DESCRIBE_PROPERTY, __VA_ARGS__)
#define VORLEK_HANDLERS(...) VORLEK_LAYOUT_LIST(DescribeHandlers, VORLEK_DESCRIBE_HANDLER, __VA_ARGS__)

// Inside namespace engine: controls named m_<prefix>_... have this type.
#define VORLEK_CONTROL_KIND(prefix, Class)                                                                             \
    template <>                                                                                                        \
    struct ControlKind<prefix> {                                                                                       \
        using Type = Class;                                                                                            \
    }

// The tag keeps a class that lacks one of the lists from answering with its base's.
#define VORLEK_LAYOUT_LIST(Function, Item, ...)                                                                        \
    static void Function(auto& type_, std::type_identity<LayoutSelf>) {                                                \
        VORLEK_FOR_EACH(Item, type_, __VA_ARGS__)                                                                      \
    }                                                                                                                  \
    static_assert(true)

#define VORLEK_DECLARE_CLICK(unused, name) void name();
#define VORLEK_DESCRIBE_HANDLER(type, name) type.template Handler<&LayoutSelf::name>(#name);
#define VORLEK_DESCRIBE_PROPERTY(type, name) type.Property(#name, &LayoutSelf::name);

#define VORLEK_DECLARE_CONTROL(unused, item) VORLEK_APPLY(VORLEK_CONTROL_MEMBER, VORLEK_TYPED(item))
#define VORLEK_CONTROL_MEMBER(Type, name) ::base::Ref<Type> name;
#define VORLEK_DESCRIBE_CONTROL(type, item) VORLEK_APPLY(VORLEK_CONTROL_ENTRY, type, VORLEK_TYPED(item))
#define VORLEK_CONTROL_ENTRY(type, Type, name) type.Control(#name, &LayoutSelf::name);

// Either form of a control becomes `Type, name`.
#define VORLEK_TYPED(item) VORLEK_THIRD_OF(VORLEK_UNWRAP(item), VORLEK_UNWRAP, VORLEK_TYPED_BY_PREFIX, ~)(item)
#define VORLEK_TYPED_BY_PREFIX(name) ::engine::ControlKind<#name>::Type, name
#define VORLEK_THIRD_OF(...) VORLEK_THIRD(__VA_ARGS__)
#define VORLEK_THIRD(a, b, c, ...) c

namespace engine {

struct Reflection;
template <class T>
class TypeBuilder;

class Prefab;
using PrefabPtr = std::shared_ptr<Prefab>;

// "m_Btn_Close" and "Btn" both make the prefix Btn.
struct ControlPrefix {
    consteval ControlPrefix(const char* control) {
        std::string_view name = control;
        if (name.starts_with("m_")) name.remove_prefix(2);
        name.substr(0, name.find('_')).copy(text, sizeof text - 1);
    }

    char text[12]{};
};

// Undefined for an unknown prefix: write that control as (Type, name).
template <ControlPrefix>
struct ControlKind;

class Animator;
class Canvas;
class CanvasGroup;
class GridLayout;
class GridView;
class Image;
class InputField;
class Label;
class LineLayout;
class ListView;
class ScrollView;
class Slider;
class Toggle;

VORLEK_CONTROL_KIND("Trans", Node);
VORLEK_CONTROL_KIND("Rect", Node);
VORLEK_CONTROL_KIND("Img", Image);
VORLEK_CONTROL_KIND("RImg", Image);
VORLEK_CONTROL_KIND("TxtM", Label);
VORLEK_CONTROL_KIND("Txtm", Label);
VORLEK_CONTROL_KIND("Txt", Label);
VORLEK_CONTROL_KIND("Text", Label);
VORLEK_CONTROL_KIND("Ske", Animator);
VORLEK_CONTROL_KIND("NewAnim", Animator);
VORLEK_CONTROL_KIND("Slider", Slider);
VORLEK_CONTROL_KIND("Tog", Toggle);
VORLEK_CONTROL_KIND("Input", InputField);
VORLEK_CONTROL_KIND("Group", CanvasGroup);
VORLEK_CONTROL_KIND("Canvas", Canvas);
VORLEK_CONTROL_KIND("HGroup", LineLayout);
VORLEK_CONTROL_KIND("VGroup", LineLayout);
VORLEK_CONTROL_KIND("GGroup", GridLayout);
VORLEK_CONTROL_KIND("SRect", ScrollView);
VORLEK_CONTROL_KIND("VListV", ListView);
VORLEK_CONTROL_KIND("VGridV", GridView);

} // namespace engine
