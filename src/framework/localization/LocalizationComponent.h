// Texts by key, in the current language. The game installs the helper that knows its dictionaries' format.
#pragma once

#include "base/Any.h"
#include "base/Enum.h"
#include "base/Format.h"
#include "base/Ref.h"
#include "framework/FrameworkComponent.h"

#include <map>
#include <span>

namespace framework {

class LocalizationComponent;

VORLEK_ENUM(Language, Unspecified, ChineseSimplified, ChineseTraditional, English);

class LocalizationHelperBase : public engine::Component {
public:
    // Adds the current language's texts; answers whether it could.
    virtual bool ParseData(LocalizationComponent& localization, const std::string& dictionaryString,
                           const base::Any& userData) = 0;
};

class LocalizationComponent : public FrameworkComponent {
public:
    framework::Language Language = Language::English;

    void SetHelper(LocalizationHelperBase* helper);
    // Throws without a helper.
    bool ParseData(const std::string& dictionaryString, const base::Any& userData = {});

    // False if the key has a text already, which stays.
    bool AddRawString(const std::string& key, std::string value);
    bool HasRawString(const std::string& key) const { return m_strings.contains(key); }
    // "<NoKey>" and the key, if it has no text.
    std::string GetString(const std::string& key) const;
    int DictionaryCount() const { return static_cast<int>(m_strings.size()); }

private:
    base::Ref<LocalizationHelperBase> m_helper;
    std::map<std::string, std::string> m_strings;
};

// What a shown text puts between two words, or between a number and what it counts: a space in English, nothing in
// Chinese.
std::string_view WordSpace(Language language);

// The parts of one shown text, such as a number and what it counts ("680 Diamonds") or two words ("Legendary Weapon"),
// side by side as the current language writes them; English without a running localisation component. An empty part
// is left out.
[[nodiscard]] std::string JoinWords(std::span<const base::FormatArg> parts);
template <class... Parts>
[[nodiscard]] std::string JoinWords(const Parts&... parts) {
    const std::initializer_list<base::FormatArg> list{base::FormatArg(parts)...};
    return JoinWords(std::span(list.begin(), list.size()));
}

} // namespace framework
