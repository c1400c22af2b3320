// Shows and hides entities by id, in named groups that each pool their instances, and updates those that are shown.
#pragma once

#include "base/Ref.h"
#include "framework/FrameworkComponent.h"
#include "framework/entity/Entity.h"

#include <map>

namespace engine {
class Asset;
}

namespace framework {

class EntityComponent : public FrameworkComponent {
public:
    // False if the group exists.
    bool AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                        float instanceExpireTime, int instancePriority);
    bool HasEntityGroup(const std::string& name) const { return m_groups.contains(name); }
    EntityGroup* GetEntityGroup(const std::string& name);

    // The entity is shown in a later frame, from the pool or not, and then one of the two show events follows. Throws
    // if the id is shown or loading already, or if there is no such group.
    void ShowEntity(int entityId, EntityLogicType logicType, const std::string& assetName, const std::string& groupName,
                    int priority = 0, base::Any userData = {});
    // At once, attached entities first. Cancels a show that is still loading, and ignores an unknown id.
    void HideEntity(int entityId, const base::Any& userData = {});
    void HideEntity(Entity* entity, const base::Any& userData = {});
    void HideAllLoadedEntities();
    void HideAllLoadingEntities();

    Entity* GetEntity(int entityId) const;
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    bool IsLoadingEntity(int entityId) const { return m_loading.contains(entityId); }
    // By id.
    std::vector<Entity*> GetAllLoadedEntities() const;

    // Under `parentTransform`, or else the parent's own node. Warns and does nothing unless both are shown.
    void AttachEntity(int childEntityId, int parentEntityId, engine::Node* parentTransform = nullptr,
                      const base::Any& userData = {});

protected:
    void OnCreate() override;
    void Update() override;
    void OnShutdown() override;

private:
    struct Request {
        int ticket; // Tells this show from a cancelled one of the same id.
        EntityLogicType logicType;
        std::string assetName;
        EntityGroup* group;
        base::Any userData;
        int priority = 0;
        // The mounted content that the asset was asked of (engine::Assets::SourceSerial).
        std::uint64_t source = 0;
    };

    // Asks for the asset of the entity's request, as that request.
    void Load(int entityId);
    bool IsWanted(int entityId, int ticket) const;
    void OnLoaded(int entityId, const engine::Asset& asset);
    void OnFailed(int entityId, const std::string& message);
    void Detach(Entity& child, const base::Any& userData);
    void RecycleHidden();

    std::map<std::string, EntityGroup> m_groups;
    std::map<int, base::Ref<Entity>> m_entities;
    // Those of m_entities whose logic has an OnUpdate.
    std::map<int, base::Ref<Entity>> m_updating;
    std::map<int, Request> m_loading;
    std::vector<base::Ref<Entity>> m_hidden;
    std::vector<base::Ref<Entity>> m_recycling;
    int m_lastTicket = 0;
    bool m_shuttingDown = false;
};

} // namespace framework
