/*
 * Carries one logic instance through its shows: OnShow takes the new data and places the node by
 * it, in the parent's space, and OnReleaseEntityData gives the data back.
 */
#include "startup/runtime/EntityLogicBase.h"

#include "framework/entity/EntityComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "startup/runtime/MessengerComponent.h"

namespace startup {
namespace {

constexpr int kLastUnannouncedId = 10000;

} // namespace

int EntityLogicBase::Id() const {
    return base::Deref(GetEntity()).Id();
}

void EntityLogicBase::Close() {
    GameEntry::Entity()->HideEntity(Id());
}

void EntityLogicBase::OnInit(const base::Any& userData) {
    EntityLogic::OnInit(userData);
    m_EntityData = userData.Shared<EntityData>();
    EntityGroupName = GetEntity()->GetEntityGroup()->Name();
}

void EntityLogicBase::OnShow(const base::Any& userData) {
    EntityLogic::OnShow(userData);
    // Sent before the data is checked, so a show without valid data is announced too. Id 10000
    // stays silent, 10001 is sent.
    if (Id() > kLastUnannouncedId) GameEntry::Messenger()->SendEvent(EventName::EVENT_CS_PRELOAD_SUCCESS, Id());

    m_EntityData = userData.Shared<EntityData>();
    // The node then keeps the place it had.
    if (!m_EntityData) return Logger::Error("Entity data is invalid.");
    GetNode()->SetLocalPosition(m_EntityData->Position);
    GetNode()->SetLocalEulerAngles(m_EntityData->Rotation);
}

void EntityLogicBase::OnReleaseEntityData() {
    EntityLogic::OnReleaseEntityData();
    base::Release(m_EntityData);
}

} // namespace startup
