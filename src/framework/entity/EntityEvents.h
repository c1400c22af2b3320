// The queued events of EntityComponent.
#pragma once

#include "base/Ref.h"
#include "framework/entity/Entity.h"

namespace framework {

// The entity may have been hidden again by the time this arrives: its logic is then not Available.
struct ShowEntitySuccessEventArgs {
    int EntityId = 0;
    framework::EntityLogicType EntityLogicType;
    base::Ref<framework::Entity> Entity;
    base::Any UserData;
};

struct ShowEntityFailureEventArgs {
    int EntityId = 0;
    framework::EntityLogicType EntityLogicType;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::string ErrorMessage;
    base::Any UserData;
};

} // namespace framework
