/*
 * Holds each machine beside a reference to its owner and removes it in two steps. DestroyFsm shuts
 * it down at once, and FreeDestroyed erases the entry in the EndOfFrame phase, so code still
 * running inside a machine keeps valid memory. Find passes over a destroyed machine, so its name
 * is free again in the same frame.
 */
#include "framework/fsm/FsmComponent.h"

#include "engine/Engine.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

namespace framework {
namespace {

const std::type_info& ClassOf(const FsmBase& fsm) {
    return typeid(fsm);
}

} // namespace

void FsmComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    engine::Engine::Get().On(engine::Phase::EndOfFrame).Add({this, &FsmComponent::FreeDestroyed});
}

FsmBase* FsmComponent::Add(std::unique_ptr<FsmBase> fsm, base::Object* owner) {
    if (!owner) throw std::invalid_argument(fmt::format("State machine '{}' has no owner.", fsm->Name()));
    if (Find(ClassOf(*fsm), fsm->Name()))
        throw std::logic_error(fmt::format("State machine '{}' exists already.", fsm->Name()));
    // A pointer to the machine itself, because an OnInit that makes another machine may reallocate
    // m_entries and move the entries.
    FsmBase* added = m_entries.emplace_back(std::move(fsm), owner).fsm.get();
    added->Init();
    return added;
}

FsmBase* FsmComponent::Find(const std::type_info& type, const std::string& name) const {
    for (const auto& [fsm, owner] : m_entries)
        if (owner && !fsm->IsDestroyed() && fsm->Name() == name && ClassOf(*fsm) == type) return fsm.get();
    return nullptr;
}

bool FsmComponent::DestroyFsm(FsmBase* fsm) {
    if (!fsm || fsm->IsDestroyed()) return false;
    fsm->Shutdown();
    return true;
}

void FsmComponent::Update() {
    // By index, because a state may make machines; those have their first update in the next frame.
    for (size_t i = 0, count = m_entries.size(); i < count; ++i)
        if (m_entries[i].owner) m_entries[i].fsm->Update(engine::Time::Delta(), engine::Time::UnscaledDelta());
}

void FsmComponent::OnShutdown() {
    // The size is read again each round, so machines made by a hook during shutdown are destroyed
    // too.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].owner) DestroyFsm(m_entries[i].fsm.get());
}

// An orphan goes without its hooks, which would all reach for the owner.
void FsmComponent::FreeDestroyed() {
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.owner || entry.fsm->IsDestroyed(); });
}

} // namespace framework
