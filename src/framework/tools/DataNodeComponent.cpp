/*
 * Looks paths up as whole map keys, testing first because at() throws on a missing one.
 */
#include "framework/tools/DataNodeComponent.h"

namespace framework {

base::Any DataNodeComponent::GetData(const std::string& path) const {
    return m_values.contains(path) ? m_values.at(path) : base::Any();
}

} // namespace framework
