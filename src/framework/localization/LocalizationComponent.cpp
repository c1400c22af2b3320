#include "framework/localization/LocalizationComponent.h"

namespace framework {

void LocalizationComponent::SetHelper(LocalizationHelperBase* helper) {
    m_helper = helper;
}

bool LocalizationComponent::ParseData(const std::string& dictionaryString, const base::Any& userData) {
    return m_helper->ParseData(*this, dictionaryString, userData);
}

bool LocalizationComponent::AddRawString(const std::string& key, std::string value) {
    return m_strings.try_emplace(key, std::move(value)).second;
}

std::string LocalizationComponent::GetString(const std::string& key) const {
    return HasRawString(key) ? m_strings.at(key) : "<NoKey>" + key;
}

} // namespace framework
