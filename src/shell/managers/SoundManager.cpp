/*
 * Checks the player's music or effects switch before passing a play on to the sound component, and
 * answers the button sound event with a click.
 */
#include "shell/managers/SoundManager.h"

#include "shell/constants/SoundId.h"
#include "shell/registry/GameConfig.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/MessengerComponent.h"
#include "startup/runtime/SoundComponentExtension.h"

namespace shell {

void SoundManager::OnCreate() {
    FrameworkComponent::OnCreate();
    // Goes through PlaySound, so the effects switch silences buttons too. The 0 merely fills the
    // result that the handler has to return.
    const auto click = [this]() -> base::Any {
        PlaySound(BusinessConstants::SoundId::Effect::ButtonIn);
        return 0;
    };
    startup::GameEntry::Messenger()->RegisterEvent(startup::MainEventName::PLAY_BUTTON_SOUND_EVENT, {this, click});
}

std::optional<int> SoundManager::PlayMusic(int musicId, base::Any userData) {
    // Read at each call, so a changed switch applies from the next play on.
    if (!GameConfig::SettingData::Music()) return std::nullopt;
    return startup::SoundComponentExtension::PlayMusic(musicId, userData);
}

std::optional<int> SoundManager::PlaySound(int soundId, const std::string& soundGroup,
                                           framework::EntityLogic* bindingEntity, base::Any userData) {
    if (!GameConfig::SettingData::SoundEffect()) return std::nullopt;
    return startup::SoundComponentExtension::PlaySound(soundId, soundGroup, bindingEntity, userData);
}

} // namespace shell
