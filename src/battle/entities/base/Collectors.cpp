/*
 * Turns the enter and exit events of colliders into contact lists, and wakes the behaviour that
 * sleeps on a list when the list changes. A Collector holds an element once, through the finder
 * set at its creation, while a CharacterCollector adds one entry per enter event and takes one off
 * per exit.
 */
#include "battle/entities/base/Collectors.h"

#include "battle/entities/base/CharacterEntityLogicBase.h"
#include "battle/entities/base/DamageBehaviours.h"
#include "startup/runtime/Logger.h"

#include <algorithm>
#include <utility>

namespace battle {
namespace {

auto Locate(const ContactList& list, const engine::Component* element) {
    return std::ranges::find(list, element, &ContactList::Entry::Get);
}

void RemoveFirst(ContactList& list, const engine::Component* element) {
    // The null check keeps a missing component from matching an entry whose own pointer is null.
    if (const auto found = Locate(list, element); element && found != list.end()) list.erase(found);
}

} // namespace

ContactList& ContactList::operator=(std::initializer_list<Entry> entries) {
    m_entries = entries;
    WakeSleeper();
    return *this;
}

ContactList::~ContactList() {
    if (m_sleeper) m_sleeper->LoseList();
}

void ContactList::push_back(Entry entry) {
    m_entries.push_back(std::move(entry));
    WakeSleeper();
}

void ContactList::erase(Entries::const_iterator at) {
    m_entries.erase(at);
    WakeSleeper();
}

void ContactList::clear() {
    m_entries.clear();
    WakeSleeper();
}

void ContactList::WakeSleeper() {
    // The pointer is cleared before the call, so one sleep gets one wake, and the behaviour must
    // register again to sleep again.
    if (m_sleeper) std::exchange(m_sleeper, nullptr)->Wake();
}

void Collector::AddElement(const engine::Node& other) {
    engine::Component* element = CollectType ? CollectType(other) : nullptr;
    if (element && Locate(_result, element) == _result.end()) _result.push_back(element);
}

void Collector::RemoveElement(const engine::Node& other) {
    if (CollectType) RemoveFirst(_result, CollectType(other));
}

engine::Node* Collector::FindHost(engine::Node& target, int layer, const std::type_info& collector) {
    // The target's layer is changed even when no collider is found and null is returned.
    target.SetLayer(layer);
    const auto* collider = target.GetComponentInChildren<engine::Collider>();
    if (!collider) {
        startup::Logger::Error(base::TypeName(collector) + ":碰撞收集器初始化失败！没有找到碰撞体");
        return nullptr;
    }
    collider->GetNode()->SetLayer(layer);
    return collider->GetNode();
}

void CharacterCollector::OnTriggerEnter(engine::Collider& other) {
    // Duplicates are kept on purpose of the count: a character touching with two colliders has two
    // entries, and after one exit it is still listed.
    if (auto* character = other.GetComponent<CharacterEntityLogicBase>()) _characterList.push_back(character);
}

void CharacterCollector::OnTriggerExit(engine::Collider& other) {
    RemoveFirst(_characterList, other.GetComponent<CharacterEntityLogicBase>());
}

} // namespace battle
