// The few calls that most of the social screens make.
#pragma once

#include "base/Json.h"
#include "screens/hall/activities/Support.h"
#include "shell/constants/BusinessConstants.h"

namespace engine {
class InputField;
}

namespace platform {
class SDKBase;
}

namespace screens::social {

using shell::BusinessConstants::TaskItemStatus;
using support::Basic;
namespace BasicName = shell::BusinessConstants::BasicName;

platform::SDKBase& Sdk();
// Lets the platform prepare a text field, once.
void PrepareInput(engine::InputField* input);
// The success callback of a command that answers with awards.
void ShowAwards(const base::Json& awards);
void OpenProfile(int userId);

} // namespace screens::social
