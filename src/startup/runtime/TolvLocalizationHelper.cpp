/*
 * Picks the section named after the current language out of a JSON dictionary and adds its texts
 * to the localisation component.
 */
#include "startup/runtime/TolvLocalizationHelper.h"

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "startup/runtime/Logger.h"

namespace startup {

bool TolvLocalizationHelper::ParseData(framework::LocalizationComponent& localization,
                                       const std::string& dictionaryString, const base::Any&) {
    const std::string language = base::EnumName(localization.Language);
    Logger::Info(language);
    Logger::Info(dictionaryString);
    try {
        const base::Json dictionary = base::ParseJson(dictionaryString);
        const base::Json* texts = base::FindMember(base::ExpectObject(dictionary), language);
        // A missing language is told apart from broken JSON: it gets its own warning, and no text
        // is added.
        if (!texts) {
            Logger::Warning("Can not find " + language + " language config  ");
            return false;
        }
        // The whole section is converted before the loop begins, so an entry that fails conversion
        // leaves the store untouched. Numeric keys go back to text for the store: 1001 becomes
        // "1001".
        for (const auto& [key, text] : base::FromJson<base::OrderedMap<int, std::string>>(*texts))
            localization.AddRawString(std::to_string(key), text);
        return true;
    } catch (const std::exception& error) {
        Logger::Warning(fmt::format("Can not parse dictionary string with exception '{}'.", error.what()));
        return false;
    }
}

} // namespace startup
