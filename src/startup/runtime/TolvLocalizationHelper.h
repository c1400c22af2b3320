// Fills the framework's localisation store from a JSON dictionary: {"English": {"1001": "Play"}, ...}.
// It is installed with the start-up scene and lives as long as that.
#pragma once

#include "framework/localization/LocalizationComponent.h"

namespace startup {

class TolvLocalizationHelper : public framework::LocalizationHelperBase {
public:
    // Never throws: a failure is a warning and false.
    bool ParseData(framework::LocalizationComponent& localization, const std::string& dictionaryString,
                   const base::Any& userData) override;
};

} // namespace startup
