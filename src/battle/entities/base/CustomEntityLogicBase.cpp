/*
 * Steps an entity's behaviours in the fixed pass, and takes the entity out of that pass when none
 * of them has a step to do. The list in m_behaviours.all owns the behaviours; first and idleFirst
 * mirror its first four, and MirrorFirst brings them up to date after an add, a removal or a
 * change of a sleep flag. Showing attaches the entity to its parent if it has one, and hiding
 * clears the list. A behaviour removed during a walk is released at once, but its memory is kept
 * until the outermost walk ends.
 */
#include "battle/entities/base/CustomEntityLogicBase.h"

#include "base/Prefetch.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/time/Time.h"
#include "framework/entity/EntityComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"

#include <bit>

namespace battle {
namespace {

// What most behaviours' steps read of themselves: their header and the line after it.
constexpr std::size_t kBehaviourStepBytes = sizeof(BehaviourBase) + 64;

// Compares the exact class of the object: a behaviour derived from the wanted class does not
// match, so a base and its derived class can both be in one list.
auto IsOfType(const std::type_info& type) {
    return [&type](const std::shared_ptr<BehaviourBase>& held) {
        const BehaviourBase& behaviour = *held;
        return typeid(behaviour) == type;
    };
}

} // namespace

void CustomEntityLogicBase::OnShow(const base::Any& userData) {
    EntityLogicBase::OnShow(userData);
    const auto data = userData.Shared<CustomEntityDataBase>();
    if (!data || !data->IsAttachToParent()) return;

    framework::EntityComponent& entities = *startup::GameEntry::Entity();
    if (entities.HasEntity(data->ParentEntityId()))
        entities.AttachEntity(Id(), data->ParentEntityId());
    else // The parent went while this was loading, and nothing else would ever hide it.
        LifeTimeBehaviourExt::AddLifeTimeBehaviour(this, 0);
}

void CustomEntityLogicBase::OnHide(bool isShutdown, const base::Any& userData) {
    EntityLogicBase::OnHide(isShutdown, userData);
    ClearBehaviour();
}

void CustomEntityLogicBase::OnAttachTo(EntityLogic* parentEntity, engine::Node* parentTransform,
                                       const base::Any& userData) {
    EntityLogicBase::OnAttachTo(parentEntity, parentTransform, userData);
    // Set after the base call, as Position is now an offset from the parent.
    if (m_EntityData) GetNode()->SetLocalPosition(m_EntityData->Position);
}

void CustomEntityLogicBase::FixedUpdate() {
    if (!m_behaviours.all.empty()) UpdateBehaviour(engine::Time::FixedDelta(), engine::Time::FixedNow());
    // The first step always gets here. If the class has no override, the default sets
    // onlyBehaviours, and the check below can then put the entity to sleep in that same step.
    if (!m_behaviours.onlyBehaviours) AfterBehaviours();
    // If a step hid the entity, it has left the pass, and this does nothing.
    if (m_behaviours.onlyBehaviours && !m_behaviours.AnyStep()) SleepIn(kFixedPass);
}

// Far ahead, the list; then the first lines of the behaviours that step, which hold what most of their steps read; and
// then what they lead to.
void CustomEntityLogicBase::FetchAhead(Pass pass, int hop) const {
    static_assert(kFetchHops == 3);
    if (pass != kFixedPass) return Component::FetchAhead(pass, hop);
    const StepList& list = m_behaviours;
    if (hop == 2) return base::Prefetch(&list);
    const std::size_t count = std::min(list.all.size(), list.first.size());
    // The mask has a bit for each behaviour worth reading: with three in the list and idleFirst at
    // 010 it is 111 & 101 = 101, so slots 0 and 2 are fetched. Clearing the lowest set bit moves
    // on to the next.
    for (unsigned stepping = ((1u << count) - 1) & ~unsigned{list.idleFirst}; stepping != 0; stepping &= stepping - 1) {
        const BehaviourBase* behaviour = list.first[static_cast<std::size_t>(std::countr_zero(stepping))];
        if (hop == 1)
            base::Prefetch(behaviour, kBehaviourStepBytes);
        else
            behaviour->FetchAhead();
    }
}

void CustomEntityLogicBase::UpdateBehaviour(float fixedDeltaTime, float fixedTime) {
    // A step may hide the entity or take behaviours off it. Those wait in m_retired until the walk is over, so a
    // behaviour's memory outlasts its own step without a count for each one, each step.
    struct Walk {
        explicit Walk(CustomEntityLogicBase& logic) : logic(logic) { ++logic.m_behaviours.walks; }
        ~Walk() {
            StepList& list = logic.m_behaviours;
            // Walks can nest, and only the last one out may free the retired behaviours. The flag
            // is not touched before the count is 0, so an inner walk leaves it for the outer one.
            if (--list.walks == 0 && std::exchange(list.retired, false)) logic.m_retired.clear();
        }
        CustomEntityLogicBase& logic;
    } walk(*this);
    const StepList& list = m_behaviours;
    // Goes by index and reads the size anew each time, as a step may add a behaviour and make the
    // vector move its storage.
    for (std::size_t i = 0; i < list.all.size(); ++i) {
        if (i < list.first.size() && (list.idleFirst >> i & 1)) continue;
        BehaviourBase& behaviour = i < list.first.size() ? *list.first[i] : *list.all[i];
        // IsDisable has no part in idleFirst, so it must be tested here. A disabled behaviour that
        // has a step also keeps the entity awake in the pass.
        if (behaviour.m_steps && !behaviour.m_asleep && !behaviour.IsDisable)
            behaviour.FixedUpdate(fixedDeltaTime, fixedTime);
    }
}

void CustomEntityLogicBase::Retire(std::shared_ptr<BehaviourBase> behaviour) {
    // Released before it is set aside, so the behaviour ends now and only its memory waits.
    // Outside a walk it is let go on return.
    base::Release(behaviour);
    if (m_behaviours.walks == 0) return;
    m_retired.push_back(std::move(behaviour));
    m_behaviours.retired = true;
}

void CustomEntityLogicBase::AddBehaviourNew(std::shared_ptr<BehaviourBase> behaviour) {
    if (!behaviour) return;
    const BehaviourBase& added = *behaviour;
    // AddBehaviour has already called Run by now, so a rejected duplicate has run without ever
    // being stepped by this list.
    if (FindBehaviour(typeid(added))) return;
    m_behaviours.all.push_back(std::move(behaviour));
    MirrorFirst(m_behaviours.all.size() - 1);
}

void CustomEntityLogicBase::MirrorFirst(std::size_t from) {
    StepList& list = m_behaviours;
    // Slots from the change onwards are rewritten. If B leaves A, B, C, D, E, then from is 1 and
    // the slots become A, C, D, E, with their idle bits recomputed. Slots past the end of a
    // shorter list keep old pointers, so readers must stay below the list's size.
    for (std::size_t i = from; i < std::min(list.all.size(), list.first.size()); ++i) {
        list.first[i] = list.all[i].get();
        const auto bit = static_cast<std::uint8_t>(1u << i);
        const bool idle = !list.first[i]->m_steps || list.first[i]->m_asleep;
        list.idleFirst = idle ? list.idleFirst | bit : list.idleFirst & ~bit;
    }
    // Only waking is done here; going to sleep in the pass is left to FixedUpdate.
    if (list.AnyStep()) WakeIn(kFixedPass);
}

int CustomEntityLogicBase::FirstIndex(const BehaviourBase& behaviour) const {
    const std::size_t count = std::min(m_behaviours.all.size(), m_behaviours.first.size());
    for (std::size_t i = 0; i < count; ++i)
        if (m_behaviours.first[i] == &behaviour) return static_cast<int>(i);
    return -1;
}

bool CustomEntityLogicBase::SleepBehaviour(BehaviourBase& behaviour) {
    const int at = FirstIndex(behaviour);
    // Past the first four there is no idle bit. The caller must take false as a refusal and not
    // wait to be woken.
    if (at < 0) return false;
    // The flag has to be set first, as MirrorFirst works out the idle bit from it.
    behaviour.m_asleep = true;
    MirrorFirst(static_cast<std::size_t>(at));
    return true;
}

void CustomEntityLogicBase::WakeBehaviour(BehaviourBase& behaviour) {
    behaviour.m_asleep = false;
    // A behaviour that is no longer in the list only has its flag cleared.
    if (const int at = FirstIndex(behaviour); at >= 0) MirrorFirst(static_cast<std::size_t>(at));
}

BehaviourBase* CustomEntityLogicBase::FindBehaviour(const std::type_info& type) const {
    const auto found = std::ranges::find_if(m_behaviours.all, IsOfType(type));
    return found == m_behaviours.all.end() ? nullptr : found->get();
}

void CustomEntityLogicBase::RemoveBehaviour(const std::type_info& type) {
    const auto found = std::ranges::find_if(m_behaviours.all, IsOfType(type));
    if (found == m_behaviours.all.end()) return;
    // Moved out before the erase, so the behaviour survives it, and the list and its mirror are in
    // order before the release runs.
    std::shared_ptr<BehaviourBase> behaviour = std::move(*found);
    MirrorFirst(static_cast<std::size_t>(m_behaviours.all.erase(found) - m_behaviours.all.begin()));
    Retire(std::move(behaviour));
}

void CustomEntityLogicBase::ClearBehaviour() {
    // The list is already empty when the first release runs. The mirror needs no update: its
    // readers are bounded by the list's size, now 0, and an add rewrites the slot it fills.
    for (auto& behaviour : std::exchange(m_behaviours.all, {}))
        Retire(std::move(behaviour));
}

engine::SortingGroup* CustomEntityLogicBase::SetSortingGroup(int renderOrder, const std::string& sortingLayerName) {
    auto* group = GetNode()->GetOrAddComponent<engine::SortingGroup>();
    group->sortingLayerName = sortingLayerName;
    group->sortingOrder = renderOrder;
    return group;
}

void CustomEntityLogicBase::SetChildRenderOrderByName(std::string_view childName, int order) {
    // Reaches the graphics on that child itself, not those below it. An unknown name changes
    // nothing.
    if (const engine::Node* child = GetNode()->Find(childName))
        for (engine::Graphic* renderer : child->GetComponents<engine::Graphic>())
            renderer->sortingOrder = order;
}

void CustomEntityLogicBase::SetAllRenderOrder(int order) {
    // Gives all of them the same order, so differences set between the children before are lost.
    for (engine::Graphic* renderer : GetComponentsInChildren<engine::Graphic>())
        renderer->sortingOrder = order;
}

std::vector<engine::Collider*> CustomEntityLogicBase::GetColliders() const {
    return GetComponentsInChildren<engine::Collider>();
}

void CustomEntityLogicBase::SetCollidersState(const std::vector<engine::Collider*>* colliders, bool state) {
    // A null list is logged and changes nothing, while an empty one passes silently.
    if (!colliders) return startup::Logger::Error(GetNode()->Name() + "不存在碰撞! 无法设置碰撞状态");
    for (engine::Collider* collider : *colliders)
        collider->SetEnabled(state);
}

void CustomEntityLogicBase::SetColliderTrigger(bool isTrigger) {
    for (engine::Collider* collider : GetColliders())
        collider->isTrigger = isTrigger;
}

void CustomEntityLogicBase::SetColliderLayer(int layer) {
    for (engine::Collider* collider : GetColliders())
        collider->GetNode()->SetLayer(layer);
}

void CustomEntityLogicBase::PlayHitEffect(int hitAssetId, base::Vec3 effectPosition, float scaleSize) {
    if (hitAssetId > 0)
        Entities().Effect->SpawnEffectByAssetId(hitAssetId, effectPosition, EffectLifeTimeType::ReadFromAnimator,
                                                scaleSize);
}

} // namespace battle
