// The three parts of the content that the launch checks and updates, and the table that keeps one record for each.
#pragma once

#include "startup/runtime/Logger.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace startup {

enum class ResourcesType { None, Resources, Config, Assemblies };

// One fresh record for each part, in the order in which the parts are walked.
template <class Info>
std::vector<Info> MakePartTable() {
    return {Info{ResourcesType::Resources}, Info{ResourcesType::Config}, Info{ResourcesType::Assemblies}};
}

template <class Info>
Info& FindPart(std::vector<Info>& table, ResourcesType type, const std::string& infoName) {
    const auto found = std::ranges::find(table, type, &Info::ResourcesType);
    if (found != table.end()) return *found;
    const std::string message = "Can not find the " + infoName + " for the specified ResourcesType";
    Logger::Error(message);
    throw std::out_of_range(message);
}

} // namespace startup
