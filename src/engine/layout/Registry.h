// The component classes that layouts can name and Instantiate can copy. There is one registry to a context; it knows
// the engine's own classes from the start, and each game folder adds its own:
//
//     engine::RegisterComponents<UIHelpForm, HelpItem>();
#pragma once

#include "engine/layout/ComponentType.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Registry {
public:
    static Registry& Get();

    // By its name, with or without the namespace; a substitute answers for the class it replaces. Null if unknown.
    const ComponentType* Find(std::string_view name) const;
    // Null for a class that was never registered.
    const ComponentType* TypeOf(const Component& component) const;

    // Null if the class is already there. Otherwise it starts with what `base` has.
    ComponentType* Add(const std::type_info& type, const std::type_info* base);
    ComponentType& At(const std::type_info& type) { return m_types.at(type); }
    void Substitute(const std::type_info& original, const std::type_info& substitute);

private:
    static void AddEngineTypes();

    std::unordered_map<std::type_index, ComponentType> m_types;
    std::map<std::string, const ComponentType*, std::less<>> m_byName;
    bool m_knowsEngine = false;
};

// "Image", for messages.
std::string ShortTypeName(const std::type_info& type);

// A component's controls, in the order of its VORLEK_CONTROLS.
std::vector<base::Object*> ControlsOf(Component& component);
// The node that a field of that name refers to, in any component on or below `root`; null if there is none.
Node* FindBoundNode(const Node& root, std::string_view fieldName);

// Adds fields and handlers to one class. The macros of Reflect.h drive it, and so may a class that declares
// `static void Describe(TypeBuilder<Self> type);`. Names must be literals.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : m_type(type) {}

    template <class M, class C>
    TypeBuilder& Property(std::string_view name, M C::* member) {
        Field& field = m_type.fields.emplace_back();
        field.name = name;
        field.type = &kFieldType<M>;
        field.member = reinterpret_cast<char Component::*>(static_cast<M Component::*>(member));
        field.address = &Address<M>;
        return *this;
    }
    template <class M, class C>
    void Control(std::string_view name, M C::* member) {
        Property(name, member);
        m_type.fields.back().isControl = true;
    }
    // A member that counts things made, or their rate: one past `most`, or none at all, is refused by the layout.
    template <class M, class C>
    TypeBuilder& AtMost(std::string_view name, M C::* member, M most) {
        Property(name, member);
        return Setter<M>(name, [=](T& component, M value) {
            if (!(value <= most))
                throw std::invalid_argument(fmt::format("{} is more than the {} allowed", value, most));
            component.*member = value;
        });
    }
    // An attribute that is not a member as it stands. Clones lose what it sets, unless that is a Property too.
    template <class Value, class Set>
    TypeBuilder& Setter(std::string_view name, Set set) {
        Field& field = m_type.fields.emplace_back();
        field.name = name;
        field.write = [set](Component& component, std::string_view text) {
            Value value{};
            ReadValue(text, value);
            std::invoke(set, static_cast<T&>(component), value);
        };
        return *this;
    }
    // Lets clones keep what the last Setter sets, through a pair of methods.
    template <auto Get, auto Set>
    TypeBuilder& CopiedBy() {
        m_type.fields.back().copy = [](Component& component, const Component& original) {
            (static_cast<T&>(component).*Set)((static_cast<const T&>(original).*Get)());
        };
        return *this;
    }
    template <auto Method>
    void Handler(std::string_view name) {
        engine::Handler& handler = m_type.handlers.emplace_back();
        handler.name = name;
        if constexpr (std::is_invocable_v<decltype(Method), T&>)
            handler.bind = [](Component& component) { return base::Action<>(static_cast<T*>(&component), Method); };
        else
            handler.call = [](Component& component, const EventValue& value) {
                if constexpr (std::is_invocable_v<decltype(Method), T&, const std::string&>)
                    (static_cast<T&>(component).*Method)(value.text);
                else
                    (static_cast<T&>(component).*Method)(value.number);
            };
    }

private:
    template <class M>
    static void* Address(Component& component, char Component::* member) {
        return &(component.*reinterpret_cast<M Component::*>(member));
    }

    ComponentType& m_type;
};

// The friend of every VORLEK_COMPONENT, so that its lists may be private.
struct Reflection {
    template <class T>
    static ComponentType& Register() {
        Registry& registry = Registry::Get();
        ComponentType* type = registry.Add(typeid(T), RegisterBase<T>());
        if (!type) return registry.At(typeid(T));

        if constexpr (requires { new T(); }) type->create = [] { return std::unique_ptr<Component>(new T()); };
        TypeBuilder<T> builder(*type);
        constexpr std::type_identity<T> tag;
        if constexpr (requires { T::DescribeControls(builder, tag); }) T::DescribeControls(builder, tag);
        if constexpr (requires { T::DescribeProperties(builder, tag); }) T::DescribeProperties(builder, tag);
        if constexpr (requires { T::DescribeClicks(builder, tag); }) T::DescribeClicks(builder, tag);
        if constexpr (requires { T::DescribeHandlers(builder, tag); }) T::DescribeHandlers(builder, tag);
        if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
        return *type;
    }

private:
    // A class without VORLEK_COMPONENT sees the LayoutSelf of the nearest base that has it.
    template <class T>
    static const std::type_info* RegisterBase() {
        if constexpr (requires { typename T::LayoutSelf; }) {
            using Self = typename T::LayoutSelf;
            using Base = std::conditional_t<std::is_same_v<Self, T>, typename T::LayoutBase, Self>;
            Register<Base>();
            return &typeid(Base);
        } else
            return nullptr;
    }
};

// Registering a class again is harmless.
template <class... T>
void RegisterComponents() {
    (Reflection::Register<T>(), ...);
}

// Layouts that ask for an Original get a Substitute: the game's own button in place of the engine's.
template <class Original, std::derived_from<Original> Substitute>
void SubstituteComponent() {
    RegisterComponents<Original, Substitute>();
    Registry::Get().Substitute(typeid(Original), typeid(Substitute));
}

} // namespace engine
