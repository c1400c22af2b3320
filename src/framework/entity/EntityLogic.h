// The base of the class that gives an entity its behaviour. The framework adds it to the instance's root and reuses it
// for later shows. Overrides call the hook they override.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

#include <type_traits>
#include <typeinfo>

namespace framework {

class Entity;

class EntityLogic : public engine::Component {
public:
    Entity* GetEntity() const { return m_entity; }
    // From OnShow to OnHide.
    bool Available() const { return m_available; }
    bool Visible() const { return m_available && m_visible; }
    void SetVisible(bool visible);
    // The owner for references, callbacks and tasks that must not outlast this show. It ends once the hide is done.
    base::Owner Showing() const { return m_showing; }

protected:
    // Once per instance, before its first OnShow.
    virtual void OnInit(const base::Any& userData);
    // The hidden instance goes back to the pool, at the end of the frame.
    virtual void OnRecycle() {}
    virtual void OnShow(const base::Any& userData);
    virtual void OnHide(bool isShutdown, const base::Any& userData);
    // Straight after OnHide.
    virtual void OnReleaseEntityData() {}
    virtual void OnAttached(EntityLogic* /*childEntity*/, engine::Node* /*parentTransform*/,
                            const base::Any& /*userData*/) {}
    virtual void OnDetached(EntityLogic* /*childEntity*/, const base::Any& /*userData*/) {}
    virtual void OnAttachTo(EntityLogic* parentEntity, engine::Node* parentTransform, const base::Any& userData);
    virtual void OnDetachFrom(EntityLogic* parentEntity, const base::Any& userData);
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void InternalSetVisible(bool visible);

private:
    friend class EntityComponent;
    friend struct EntityLogicType;

    Entity* m_entity = nullptr;
    base::Ref<engine::Node> m_originalParent;
    base::Scope m_showing;
    bool m_available = false;
    bool m_visible = false;
};

// A logic class as a value: EntityLogicType::Of<PlayerEntityLogic>().
struct EntityLogicType {
    const std::type_info* type = &typeid(void);
    EntityLogic* (*addTo)(engine::Node&) = nullptr;
    // Whether the class may have an OnUpdate. Most have none, and a crowd of them then costs no walk each frame.
    bool updates = true;

    template <class T>
    static EntityLogicType Of() {
        return {&typeid(T), [](engine::Node& node) -> EntityLogic* { return node.AddComponent<T>(); }, Updates<T>()};
    }
    template <class T>
    bool Is() const {
        return *type == typeid(T);
    }
    bool operator==(const EntityLogicType& other) const { return *type == *other.type; }

private:
    // Where T or a base between declares its own OnUpdate, naming it gives another type, or is not allowed here.
    template <class T>
    static constexpr bool Updates() {
        return !requires { requires std::is_same_v<decltype(&T::OnUpdate), void (EntityLogic::*)(float, float)>; };
    }
};

} // namespace framework
