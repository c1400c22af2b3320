/*
 * Takes an entity from a request by id to a shown instance, and back to its group's pool. A show
 * is noted as a request while its asset loads; the finished load turns it into an entity on a
 * pooled or new instance and tells its logic. A hide works at once, but the instance reaches the
 * pool only at the end of a frame. Hooks may show and hide entities themselves, so the shown flag
 * changes before they run, and lists they could alter are copied or swapped out before being
 * walked.
 */
#include "framework/entity/EntityComponent.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/asset/Assets.h"
#include "engine/time/Time.h"
#include "framework/entity/EntityEvents.h"
#include "framework/event/EventComponent.h"
#include "framework/pool/InstanceObject.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/ResourceComponent.h"

namespace framework {
namespace {

// Calls one of the logic's hooks; an exception is logged and goes no further.
template <class... Parameters>
void Tell(const Entity& entity, void (EntityLogic::*hook)(Parameters...),
          std::type_identity_t<Parameters>... arguments) {
    if (EntityLogic* logic = entity.Logic()) base::Guard("entity", [&] { (logic->*hook)(arguments...); });
}

// A group's instance, with the record of its shows, which is found once rather than among its components at each show.
class EntityInstance final : public InstanceObject {
public:
    using InstanceObject::InstanceObject;

    Entity& Record() {
        if (!m_entity) m_entity = Instance()->GetOrAddComponent<Entity>();
        return *m_entity;
    }

private:
    base::Ref<Entity> m_entity;
};

// Finds or makes the instance. The load's hold on the asset passes to a new instance and is otherwise given back.
Entity& InstanceOf(const std::string& assetName, const engine::Asset& asset, const EntityGroup& group) {
    // A pooled object whose node has been destroyed is passed over and the next one tried, until
    // the pool has none to give and a new instance is made.
    while (InstanceObject* pooled = group.Pool().Spawn(assetName)) {
        if (!pooled->Instance()) continue;
        Registry::Get<ResourceComponent>().UnloadAsset(asset);
        return static_cast<EntityInstance&>(*pooled).Record();
    }
    engine::Node* instance = InstantiateAsset(asset, group.Root());
    // OnLoaded catches this, gives the asset back and decides whether to load again.
    if (!instance) throw std::runtime_error("The asset is no template.");
    auto made = std::make_unique<EntityInstance>(assetName, asset, instance);
    // Taken before the move below empties `made`.
    EntityInstance& object = *made;
    group.Pool().Register(std::move(made), true);
    return object.Record();
}

} // namespace

void EntityComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    engine::Engine::Get().On(engine::Phase::EndOfFrame).Add({this, &EntityComponent::RecycleHidden});
}

bool EntityComponent::AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                                     float instanceExpireTime, int instancePriority) {
    if (HasEntityGroup(name)) return false;
    // A map never moves its elements, so the group pointers kept by requests and entities stay
    // good as more groups are added.
    EntityGroup& group = m_groups[name];
    group.m_name = name;
    group.m_root = engine::Node::Create("Entity Group - " + name, GetNode());
    group.m_pool = Registry::Get<ObjectPoolComponent>().CreateSingleSpawnObjectPool<InstanceObject>(
        fmt::format("Entity Instance Pool ({})", name),
        {instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime, instancePriority, true});
    return true;
}

EntityGroup* EntityComponent::GetEntityGroup(const std::string& name) {
    return HasEntityGroup(name) ? &m_groups.at(name) : nullptr;
}

void EntityComponent::ShowEntity(int entityId, EntityLogicType logicType, const std::string& assetName,
                                 const std::string& groupName, int priority, base::Any userData) {
    EntityGroup* group = GetEntityGroup(groupName);
    if (!group) throw std::invalid_argument(fmt::format("Entity group '{}' does not exist.", groupName));
    if (!logicType.addTo) throw std::invalid_argument(fmt::format("Entity {} has no logic class.", entityId));
    // A hidden entity has left m_entities already, so its id can be shown again in the same frame,
    // on another instance than the one still waiting to be recycled.
    if (HasEntity(entityId) || IsLoadingEntity(entityId))
        throw std::logic_error(fmt::format("Entity id '{}' is in use already.", entityId));

    m_loading[entityId] = {++m_lastTicket, logicType, assetName, group, std::move(userData), priority};
    Load(entityId);
}

void EntityComponent::Load(int entityId) {
    Request& request = m_loading.at(entityId);
    // Stamped anew on each attempt, since OnLoaded compares it with the content mounted by then.
    request.source = engine::Assets::SourceSerial();
    // The callbacks carry the number and look the request up again, because it may be gone when
    // they run.
    const int ticket = request.ticket;
    const auto onLoaded = [=, this](const std::string&, const engine::Asset& asset, float, const base::Any&) {
        if (IsWanted(entityId, ticket))
            OnLoaded(entityId, asset);
        else
            Registry::Get<ResourceComponent>().UnloadAsset(asset);
    };
    const auto onFailed = [=, this](const std::string&, LoadResourceStatus, const std::string& why, const base::Any&) {
        if (IsWanted(entityId, ticket)) OnFailed(entityId, why);
    };
    Registry::Get<ResourceComponent>().LoadAsset(request.assetName, {{this, onLoaded}, {this, onFailed}}, {},
                                                 request.priority);
}

// Show 7 takes ticket 1, a hide drops it, and a second show of 7 takes ticket 2. When the first
// load ends, its 1 does not match the 2 on record, so its asset is given back and the second show
// goes on waiting.
bool EntityComponent::IsWanted(int entityId, int ticket) const {
    const auto found = m_loading.find(entityId);
    return found != m_loading.end() && found->second.ticket == ticket;
}

void EntityComponent::OnLoaded(int entityId, const engine::Asset& asset) {
    // A copy, because the entry is erased below while its data is still needed for the hooks and
    // the event.
    const Request request = m_loading.at(entityId);
    Entity* entity = nullptr;
    try {
        entity = &InstanceOf(request.assetName, asset, *request.group);
    } catch (const std::exception& error) {
        base::ReportException("building an entity", std::current_exception());
        // An entity of an installed update that this build cannot make: its pack gives way to the last good one, which
        // is tried at once, as a form's is. So is one asked of content that has been replaced since, as when another
        // entity of the same asset set its pack aside a moment before. What shipped is tried no further.
        auto& resources = Registry::Get<ResourceComponent>();
        resources.UnloadAsset(asset);
        // Say the asset was asked of source 4. If nothing is set aside and the serial is still 4,
        // the show fails. If it is 5 by now, Load asks again and stamps 5, so another failure
        // under 5 with nothing set aside ends it.
        if (!resources.SetAside(request.assetName, error.what()) && request.source == engine::Assets::SourceSerial())
            return OnFailed(entityId, error.what());
        return Load(entityId);
    }

    // From here the id counts as shown, not loading, so a hook that hides it reaches the entity
    // rather than cancelling a request.
    m_loading.erase(entityId);
    m_entities[entityId] = entity;
    entity->m_id = entityId;
    entity->m_shown = true;
    entity->m_group = request.group;

    EntityLogic* logic = entity->Logic();
    // A pooled instance keeps its logic from the last show. It is reused only for exactly the same
    // class; otherwise a new one is added and gets its own OnInit.
    if (!logic || typeid(*logic) != *request.logicType.type) {
        engine::Destroy(logic);
        entity->m_logic = logic = request.logicType.addTo(*entity->GetNode());
        logic->m_entity = entity;
        Tell(*entity, &EntityLogic::OnInit, request.userData);
    }
    // OnInit may have hidden the entity, hence both checks. It joins the updates before OnShow, so
    // that a hide from within OnShow takes it out again.
    if (request.logicType.updates && entity->m_shown) m_updating[entityId] = entity;
    if (entity->m_shown) {
        // Before OnShow, so that whatever the hook ties to Showing() belongs to this show.
        logic->m_showing.Restart();
        Tell(*entity, &EntityLogic::OnShow, request.userData);
    }
    Registry::Get<EventComponent>().Fire(
        ShowEntitySuccessEventArgs{entityId, request.logicType, entity, request.userData});
}

void EntityComponent::OnFailed(int entityId, const std::string& message) {
    // Extracting frees the id at once and still keeps the request alive for the message and the
    // event.
    const auto entry = m_loading.extract(entityId);
    if (!entry) return;
    const Request& request = entry.mapped();
    const std::string text = fmt::format("Cannot show entity '{}': {}", request.assetName, message);
    base::LogLine(base::LogLevel::Warning, text);
    Registry::Get<EventComponent>().Fire(ShowEntityFailureEventArgs{entityId, request.logicType, request.assetName,
                                                                    request.group->Name(), text, request.userData});
}

void EntityComponent::HideEntity(int entityId, const base::Any& userData) {
    // An id is never both loading and shown, so dropping a request is the whole hide. Its load
    // gives the asset back when it ends, and no show event follows.
    if (m_loading.erase(entityId) == 0) HideEntity(GetEntity(entityId), userData);
}

void EntityComponent::HideEntity(Entity* entity, const base::Any& userData) {
    // Clearing the flag first makes a repeated hide, or one from a hook below, return here.
    if (!entity || !std::exchange(entity->m_shown, false)) return;
    // Walks a copy, because each child's hide detaches it and so removes it from m_children.
    for (Entity* child : std::vector(entity->m_children))
        HideEntity(child, userData);
    // Before OnHide, so that the detach hooks run while this logic is still available.
    Detach(*entity, userData);
    Tell(*entity, &EntityLogic::OnHide, m_shuttingDown, userData);
    Tell(*entity, &EntityLogic::OnReleaseEntityData);
    // Ended after both hooks, which may still use what the show owns.
    if (EntityLogic* logic = entity->Logic()) logic->m_showing.End();
    m_entities.erase(entity->m_id);
    m_updating.erase(entity->m_id);
    m_hidden.emplace_back(entity);
}

void EntityComponent::HideAllLoadedEntities() {
    for (Entity* entity : GetAllLoadedEntities())
        HideEntity(entity);
}

void EntityComponent::HideAllLoadingEntities() {
    // Enough to cancel them: a load that ends later finds no request and gives its asset back.
    m_loading.clear();
}

Entity* EntityComponent::GetEntity(int entityId) const {
    const auto found = m_entities.find(entityId);
    return found == m_entities.end() ? nullptr : found->second.Get();
}

std::vector<Entity*> EntityComponent::GetAllLoadedEntities() const {
    std::vector<Entity*> entities;
    entities.reserve(m_entities.size());
    for (const auto& [id, entity] : m_entities)
        if (entity) entities.push_back(entity);
    return entities;
}

void EntityComponent::AttachEntity(int childEntityId, int parentEntityId, engine::Node* parentTransform,
                                   const base::Any& userData) {
    Entity* child = GetEntity(childEntityId);
    Entity* parent = GetEntity(parentEntityId);
    // A parent whose node lies below the child's is refused too, since the attachment would close
    // a loop in the tree.
    if (!child || !parent || !child->m_shown || !parent->m_shown || parent->GetNode()->IsChildOf(child->GetNode()))
        return base::Log(base::LogLevel::Warning, "Cannot attach entity {} to {}.", childEntityId, parentEntityId);

    // An entity has one parent at most, so the old one is left, and told, before the new link is
    // made.
    Detach(*child, userData);
    child->m_parent = parent;
    parent->m_children.emplace_back(child);
    if (!parentTransform) parentTransform = parent->GetNode();
    Tell(*parent, &EntityLogic::OnAttached, child->Logic(), parentTransform, userData);
    Tell(*child, &EntityLogic::OnAttachTo, parent->Logic(), parentTransform, userData);
}

void EntityComponent::Detach(Entity& child, const base::Any& userData) {
    // No hook runs if there was no parent or it has been destroyed.
    Entity* parent = std::exchange(child.m_parent, nullptr);
    if (!parent) return;
    std::erase_if(parent->m_children, [&](const Entity* each) { return each == &child; });
    Tell(*parent, &EntityLogic::OnDetached, child.Logic(), userData);
    Tell(child, &EntityLogic::OnDetachFrom, parent->Logic(), userData);
}

void EntityComponent::Update() {
    const float elapse = engine::Time::Delta();
    const float realElapse = engine::Time::UnscaledDelta();
    if (m_updating.empty()) return;
    // Hooks may show or hide entities and so change m_updating, which must not happen under a walk
    // of it.
    std::vector<Entity*> updating;
    updating.reserve(m_updating.size());
    for (const auto& [id, entity] : m_updating)
        if (entity) updating.push_back(entity);
    // One hidden by an earlier hook of this pass is skipped; one shown during it waits for the
    // next update.
    for (const Entity* entity : updating)
        if (entity->m_shown) Tell(*entity, &EntityLogic::OnUpdate, elapse, realElapse);
}

// At the end of the frame, so that an instance is never reused or destroyed under the code that hid it.
void EntityComponent::RecycleHidden() {
    // Those hidden while this runs wait for the next frame. The two lists keep their room from frame to frame.
    m_recycling.swap(m_hidden);
    for (Entity* entity : m_recycling) {
        if (!entity) continue;
        // The hook still sees the old id. Unspawning comes last, as the pool may hand the instance
        // out from then on.
        Tell(*entity, &EntityLogic::OnRecycle);
        entity->m_id = 0;
        entity->m_group->Pool().Unspawn(entity->GetNode());
    }
    m_recycling.clear();
}

void EntityComponent::OnShutdown() {
    // Set first, because the hides below pass it to OnHide.
    m_shuttingDown = true;
    HideAllLoadedEntities();
    // Second, so that shows requested by the hide hooks are dropped as well.
    HideAllLoadingEntities();
}

} // namespace framework
