/*
 * Connects widget events to handlers of registered component classes, in two ways. Events named in
 * the layout look for their handler in the node's components and those above it, while a class's
 * own click handlers find their button through a field name. Both ways meet in ConnectClick, which
 * adds a click once. The control fields must be bound before WireEvents runs, as wiring follows
 * them to the buttons.
 */
#include "engine/layout/NamedEvents.h"

#include "engine/layout/Registry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace engine {
namespace {

// A handler with `bind` needs no value, so it can serve any event. The others get the value
// through `call`.
base::Action<const EventValue&> Connection(Component& receiver, const Handler& handler) {
    if (handler.bind) return {&receiver, handler.bind(receiver)};
    return {&receiver, [&receiver, call = handler.call](const EventValue& value) { call(receiver, value); }};
}

// Takes the first component whose registered type knows the name, and throws instead of returning
// null, so callers may dereference both pointers.
std::pair<Component*, const Handler*> FindHandler(const Node& from, const std::string& name) {
    for (Component* component : from.GetComponentsInParent<Component>(true))
        if (const ComponentType* type = Registry::Get().TypeOf(*component))
            if (const Handler* handler = type->FindHandler(name)) return {component, handler};
    throw std::invalid_argument("no class here or above has the handler '" + name + "'");
}

template <class Argument>
void Connect(base::Event<Argument>& event, const Node& node, const std::string& name) {
    const auto [receiver, handler] = FindHandler(node, name);
    event.Add({receiver, [connection = Connection(*receiver, *handler)](Argument argument) {
                   // Numbers and flags travel in the first member, with true as 1, and anything
                   // else in the second.
                   if constexpr (std::is_arithmetic_v<Argument>)
                       connection({static_cast<float>(argument), {}});
                   else
                       connection({0, argument});
               }});
}

// A layout may also name the click that would be wired unasked.
void ConnectClick(Button& button, Component& receiver, const Handler& handler) {
    if (!handler.bind) throw std::invalid_argument("a click has no value for '" + std::string(handler.name) + "'");
    const base::Action<> action = handler.bind(receiver);
    // The same click can arrive from WireNamed and from WireControls, in either order. Without
    // this check the handler would run twice for one click.
    if (!button.onClick.Contains(action)) button.onClick.Add(action);
}

void WireNamed(Node& node, const NamedEvents& events) {
    auto* input = node.GetComponent<InputField>();
    if (!events.click.empty()) {
        const auto [receiver, handler] = FindHandler(node, events.click);
        ConnectClick(base::Deref(node.GetComponent<Button>()), *receiver, *handler);
    }
    if (!events.submit.empty()) {
        if (!input) throw std::invalid_argument("only an input field has 'submit'");
        Connect(input->onSubmit, node, events.submit);
    }
    if (events.change.empty()) return;
    if (auto* slider = node.GetComponent<Slider>())
        Connect(slider->onValueChanged, node, events.change);
    else if (auto* toggle = node.GetComponent<Toggle>())
        Connect(toggle->onValueChanged, node, events.change);
    else if (input)
        Connect(input->onValueChanged, node, events.change);
    else
        throw std::invalid_argument("only a slider, a toggle or an input field has 'change'");
}

// Btn_CloseEvent goes with m_Btn_Close.
void WireControls(Component& component, const ComponentType& type) {
    constexpr std::string_view kSuffix = "Event";
    for (const Handler& handler : type.handlers) {
        // Where the list holds a name twice, just the handler that FindHandler returns is wired,
        // so a hidden one is not called as well.
        if (!handler.name.ends_with(kSuffix) || type.FindHandler(handler.name) != &handler) continue;
        const Field* control =
            type.FindField("m_" + std::string(handler.name.substr(0, handler.name.size() - kSuffix.size())));
        if (!control || !control->isControl) continue;
        // A control of another kind, or one that leads to null, fails the cast and is skipped
        // without an error.
        if (auto* button = dynamic_cast<Button*>(control->type->target(control->In(component))))
            ConnectClick(*button, component, handler);
    }
}

} // namespace

void WireEvents(Node& node) {
    for (Component* component : node.Components()) {
        if (const auto* events = dynamic_cast<NamedEvents*>(component))
            WireNamed(node, *events);
        else if (const ComponentType* type = Registry::Get().TypeOf(*component))
            WireControls(*component, *type);
    }
}

} // namespace engine
