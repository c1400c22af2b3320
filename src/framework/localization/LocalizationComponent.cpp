/*
 * Keeps texts by key and joins words as the current language spaces them. ParseData leaves the
 * reading to the helper, so SetHelper comes first; AddRawString fills the map that GetString
 * reads.
 */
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

std::string_view WordSpace(Language language) {
    return language == Language::ChineseSimplified || language == Language::ChineseTraditional ? "" : " ";
}

std::string JoinWords(std::span<const base::FormatArg> parts) {
    const auto* localization = Registry::Find<LocalizationComponent>();
    const std::string_view space = WordSpace(localization ? localization->Language : Language::English);
    std::string joined;
    for (const base::FormatArg& part : parts) {
        const std::string text = base::ToText(part);
        if (text.empty()) continue;
        // Added only between two texts that are not empty: in English "680", "" and "Diamonds"
        // give "680 Diamonds", with no doubled space.
        if (!joined.empty()) joined += space;
        joined += text;
    }
    return joined;
}

} // namespace framework
