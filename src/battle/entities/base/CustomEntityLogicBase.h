// The base of every battle entity's logic: a list of behaviours, at most one of each class, and the operations on
// renderers and colliders that all entities share. The instance is pooled; keep one as an EntityRef.
#pragma once

#include "base/Math.h"
#include "battle/entities/base/BehaviourAllocator.h"
#include "battle/entities/base/BehaviourBase.h"
#include "battle/entities/base/CustomEntityDataBase.h"
#include "battle/entities/base/EntityRef.h"
#include "startup/runtime/EntityLogicBase.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Collider;
class SortingGroup;
} // namespace engine

namespace battle {

class CustomEntityLogicBase : public startup::EntityLogicBase {
public:
    // In the world.
    base::Vec3 Position() const { return GetNode()->Position(); }

    // Runs a new T with these arguments and registers it. If there is a T already, that one stays and the new one
    // lasts only as long as the caller holds it.
    template <std::derived_from<BehaviourBase> T, class... Args>
    std::shared_ptr<T> AddBehaviour(Args&&... args) {
        std::shared_ptr<T> behaviour = std::allocate_shared<T>(BehaviourAllocator<T>());
        static_cast<BehaviourBase&>(*behaviour).m_steps = BehaviourBase::Steps<T>();
        behaviour->Run(this, std::forward<Args>(args)...);
        AddBehaviourNew(behaviour);
        return behaviour;
    }
    void AddBehaviourNew(std::shared_ptr<BehaviourBase> behaviour);

    // Null if there is none.
    template <class T>
    T* GetBehaviour() const {
        return static_cast<T*>(FindBehaviour(typeid(T)));
    }
    template <class T>
    bool ExistBehaviour() const {
        return GetBehaviour<T>() != nullptr;
    }
    template <class T>
    bool IsEnableBehaviour() const {
        return ExistBehaviour<T>() && !GetBehaviour<T>()->IsDisable;
    }
    template <class T>
    void SetEnableBehaviour(bool enable) {
        if (T* behaviour = GetBehaviour<T>()) behaviour->IsDisable = !enable;
    }
    template <class T>
    void RemoveBehaviour() {
        RemoveBehaviour(typeid(T));
    }
    void ClearBehaviour();
    // In the order they were added; one added meanwhile runs in the same step.
    void UpdateBehaviour(float fixedDeltaTime, float fixedTime);
    // A behaviour whose steps would do nothing until something happens may sleep: its entity's steps pass it without
    // reading it, until it is woken. Only those among the first few of the list can; false for the rest, which step.
    bool SleepBehaviour(BehaviourBase& behaviour);
    void WakeBehaviour(BehaviourBase& behaviour);

    engine::SortingGroup* SetSortingGroup(int renderOrder, const std::string& sortingLayerName = "Default");
    void SetChildRenderOrderByName(std::string_view childName, int order);
    void SetAllRenderOrder(int order);

    // These four reach the entity and its active children.
    std::vector<engine::Collider*> GetColliders() const;
    void SetCollidersState(const std::vector<engine::Collider*>* colliders, bool state);
    void SetColliderTrigger(bool isTrigger);
    void SetColliderLayer(int layer);

    // The TbEntity row as an effect that lasts as long as its clip; nothing for an id of 0.
    static void PlayHitEffect(int hitAssetId, base::Vec3 effectPosition, float scaleSize);

protected:
    void OnShow(const base::Any& userData) override;
    void OnHide(bool isShutdown, const base::Any& userData) override;
    void OnAttachTo(EntityLogic* parentEntity, engine::Node* parentTransform, const base::Any& userData) override;
    // Steps the behaviours, then AfterBehaviours. An entity whose class does nothing more, and none of whose
    // behaviours step, sleeps in the scene's pass until one is added or woken that steps: a crowd's enemies, whose
    // state machines and looks have no step and whose contact damage sleeps, cost the pass nothing.
    void FixedUpdate() final;
    void FetchAhead(Pass pass, int hop) const override;

private:
    // What a class does in a physics step after its behaviours. The empty default tells so at its first call, and is
    // private so that no override can call it.
    virtual void AfterBehaviours() { m_behaviours.onlyBehaviours = true; }

    BehaviourBase* FindBehaviour(const std::type_info& type) const;
    void RemoveBehaviour(const std::type_info& type);
    // Releases one that leaves the list.
    void Retire(std::shared_ptr<BehaviourBase> behaviour);

    // What a step reads, on a cache line of its own: the list, its first few as plain pointers, so that a short list
    // is walked without reading the vector's storage, which of those have no step or sleep and need not be read, the
    // count of walks under way, whether any that left during them wait to be let go, and whether the class does
    // anything in a step but step them.
    struct alignas(64) StepList {
        std::vector<std::shared_ptr<BehaviourBase>> all;
        std::array<BehaviourBase*, 4> first{};
        int walks = 0;
        std::uint8_t idleFirst = 0;  // A bit for each of `first`.
        bool retired = false;        // Whether m_retired holds any, so that a step need not read it.
        bool onlyBehaviours = false; // As AfterBehaviours told.

        // Whether a walk would step any: all of a list longer than `first` count.
        bool AnyStep() const {
            const std::size_t count = std::min(all.size(), first.size());
            return all.size() > first.size() || (((1u << count) - 1) & ~unsigned{idleFirst}) != 0;
        }
    };
    static_assert(sizeof(StepList) == 64);
    // After each change to the list; it wakes the entity in the scene's pass if the list now has any that step.
    void MirrorFirst(std::size_t from);
    // Where the behaviour stands among `first`, or -1.
    int FirstIndex(const BehaviourBase& behaviour) const;

    StepList m_behaviours;
    // Those that left the list during a walk over it, kept to its end.
    std::vector<std::shared_ptr<BehaviourBase>> m_retired;
};

} // namespace battle
