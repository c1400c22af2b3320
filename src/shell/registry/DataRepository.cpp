/*
 * Holds one data block for each class in the route table and finds it by type, or by state key
 * through the key's route. InitDataMap swaps the whole set, and LateUpdate lets go of the old
 * blocks.
 */
#include "shell/registry/DataRepository.h"

#include "server/routing/ChildDataMap.h"
#include "startup/runtime/Logger.h"

#include <boost/core/demangle.hpp>

namespace shell {

void DataRepository::OnCreate() {
    FrameworkComponent::OnCreate();
    InitDataMap();
}

void DataRepository::LateUpdate() {
    m_replaced.clear();
}

void DataRepository::InitDataMap() {
    // Added to the list, not assigned, so two replacements in one frame keep both old sets until
    // LateUpdate.
    for (auto& [type, block] : _childDataInstanceMap)
        m_replaced.push_back(std::move(block));
    _childDataInstanceMap.clear();
    for (const auto& [key, route] : server::ChildDataMap::ChildMaps())
        SetDataInstanceByName(route.type);
}

server::DataBlock* DataRepository::GetDataInstance(std::type_index type) const {
    if (const auto* block = base::Find(_childDataInstanceMap, type)) return block->get();
    startup::Logger::Error("请先在ChildDataMap注册" + boost::core::demangle(type.name()));
    return nullptr;
}

server::DataBlock* DataRepository::GetDataInstanceByFuncName(const std::string& stateKey) const {
    const server::ChildDataMap::Route* route = server::ChildDataMap::Find(stateKey);
    return route ? base::ValueOr(_childDataInstanceMap, route->type).get() : nullptr;
}

void DataRepository::SetDataInstanceByName(std::type_index type) {
    // The table is keyed by state key, so it is searched for the type. Three keys with the same
    // class make one block, as the later matches find it already there.
    for (const auto& [key, route] : server::ChildDataMap::ChildMaps())
        if (route.type == type && !_childDataInstanceMap.contains(type))
            _childDataInstanceMap.emplace(type, route.create());
}

} // namespace shell
