// The framework's record of one entity instance, on the same node as its logic, and the group that pools it. The
// instance outlives a show, so the id tells one show from the next.
#pragma once

#include "base/Ref.h"
#include "framework/entity/EntityLogic.h"

namespace framework {

class InstanceObject;
template <class T>
class ObjectPool;

class EntityGroup {
public:
    const std::string& Name() const { return m_name; }
    // The parent of the group's instances.
    engine::Node* Root() const { return m_root; }
    ObjectPool<InstanceObject>& Pool() const { return *m_pool; }

private:
    friend class EntityComponent;

    std::string m_name;
    base::Ref<engine::Node> m_root;
    ObjectPool<InstanceObject>* m_pool = nullptr;
};

class Entity : public engine::Component {
public:
    // Kept after the hide until the end of that frame; 0 while the instance waits in the pool.
    int Id() const { return m_id; }
    EntityGroup* GetEntityGroup() const { return m_group; }
    EntityLogic* Logic() const { return m_logic; }

private:
    friend class EntityComponent;

    int m_id = 0;
    bool m_shown = false;
    EntityGroup* m_group = nullptr;
    base::Ref<EntityLogic> m_logic;
    base::Ref<Entity> m_parent;
    std::vector<base::Ref<Entity>> m_children;
};

} // namespace framework
