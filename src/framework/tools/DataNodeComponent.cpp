#include "framework/tools/DataNodeComponent.h"

namespace framework {

base::Any DataNodeComponent::GetData(const std::string& path) const {
    return m_values.contains(path) ? m_values.at(path) : base::Any();
}

void DataNodeComponent::RemoveNode(const std::string& path) {
    std::erase_if(m_values, [&](const auto& entry) { return (entry.first + '.').starts_with(path + '.'); });
}

} // namespace framework
