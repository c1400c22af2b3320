// The few calls that most of the social screens make.
#pragma once

#include "base/Json.h"
#include "shell/constants/BusinessConstants.h"

namespace engine {
class InputField;
}

namespace platform {
class SDKBase;
}

namespace screens::social {

using shell::BusinessConstants::TaskItemStatus;
namespace BasicName = shell::BusinessConstants::BasicName;

// An integer of TbBasic.
int Basic(std::string_view key);
platform::SDKBase& Sdk();
// Lets the platform prepare a text field, once.
void PrepareInput(engine::InputField* input);
// The success callback of a command that answers with awards.
void ShowAwards(const base::Json& awards);
void OpenProfile(int userId);

} // namespace screens::social
