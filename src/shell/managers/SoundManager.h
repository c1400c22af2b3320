// The one way to play music and sounds: it honours the player's switches, and plays the buttons' click. Reach it
// through CustomGameEntry::Get<SoundManager>().
#pragma once

#include "base/Any.h"
#include "framework/FrameworkComponent.h"

namespace framework {
class EntityLogic;
}

namespace shell {

class SoundManager : public framework::FrameworkComponent {
public:
    // Both answer the play's serial id, or nothing while their switch is off.
    std::optional<int> PlayMusic(int musicId, base::Any userData = {});
    std::optional<int> PlaySound(int soundId, const std::string& soundGroup = "Sound",
                                 framework::EntityLogic* bindingEntity = nullptr, base::Any userData = {});

protected:
    void OnCreate() override;
};

} // namespace shell
