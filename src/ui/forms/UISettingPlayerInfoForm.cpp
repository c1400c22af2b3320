/*
 * Shows the player's own data and the sound switches, and leads on to other forms. Refresh reads
 * everything afresh from the player, alliance, attribute and avatar data and from the settings.
 * The two switches act directly on settings and sound, not through the form. The notices button
 * runs an action that other code hands in through SetOpenNoticesAction.
 */
#include "ui/forms/UISettingPlayerInfoForm.h"

#include "engine/widgets/Toggle.h"
#include "engine/window/Screen.h"
#include "platform/sdk/SDKManager.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/growth/AvatarServerData.h"
#include "playerdata/social/AllianceServerData.h"
#include "server/reddot/EventTypes.h"
#include "server/routing/MainSceneData.h"
#include "shell/constants/SoundId.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/GameConfig.h"
#include "startup/runtime/SoundComponentExtension.h"
#include "ui/Controls.h"

namespace ui {
namespace {

namespace Game = shell::CustomGameEntry;
namespace Sound = startup::SoundComponentExtension;
using Settings = shell::GameConfig::SettingData;
using UIExtension::OpenUI;

// A type of its own, so that base::Static keeps this action apart from other actions without
// parameters.
struct OpenNotices : base::Action<> {};

void SwitchMusic(bool on) {
    constexpr float kFadeSeconds = 0.2f;
    Settings::SetMusic(on);
    // Serial id 0 means there is no track to resume, so the menu music is started instead; any
    // other id resumes the paused one.
    if (!on)
        Sound::PauseMusic(kFadeSeconds);
    else if (Sound::GetMusicSerialId() != 0)
        Sound::ResumeMusic(kFadeSeconds);
    else
        Game::Get<shell::SoundManager>()->PlayMusic(shell::BusinessConstants::SoundId::BGM::MainMenu);
}

// Also after the form has closed: the browser may answer late.
void TellNoBrowser() {
    UIExtension::OpenTips("Could not open the browser");
}

} // namespace

// Needs no form, so the action can be set before one exists; a later call replaces it.
void UISettingPlayerInfoForm::SetOpenNoticesAction(base::Action<> openNotices) {
    base::Static<OpenNotices>() = {std::move(openNotices)};
}

void UISettingPlayerInfoForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    // Added here and not in OnOpen, where each opening would add them once more.
    m_Tog_Music->onValueChanged.Add(&SwitchMusic);
    m_Tog_Effect->onValueChanged.Add(&Settings::SetSoundEffect);
}

void UISettingPlayerInfoForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    Refresh();
}

void UISettingPlayerInfoForm::OnRegisterEvent() {
    Listen(server::EFirstType::ChangeUserName, {this, &UISettingPlayerInfoForm::OnInfoChange});
    Listen(server::EFirstType::AvatarWear, {this, &UISettingPlayerInfoForm::OnInfoChange});
}

void UISettingPlayerInfoForm::Refresh() {
    const server::Main& player = server::Player();
    SetText(m_TxtM_Server, Game::GameConfig()->currentServerNum());
    SetText(m_TxtM_Name, player.name);
    SetText(m_TxtM_Level, player.level);
    SetText(m_TxtM_ID, player.id);

    const auto club = server::Block<playerdata::AllianceServerData>().GetAllianceRoot();
    // A missing root, a missing alliance and an empty name all read "None"; the order keeps the
    // null tests before the name.
    SetText(m_TxtM_Club, club && club->Alliance && !club->Alliance->name.empty() ? club->Alliance->name : "None");
    const auto attributes = server::Block<playerdata::AttributeServerData>().ReadData();
    // Blank without attributes, as 0 would look like a real power.
    SetText(m_TxtM_Power, attributes ? std::to_string(attributes->grade) : "");

    SetAvatarHead(m_Img_Head, playerdata::AvatarServerData::GetCurAvatarId(config::EAvatarType::head_icon));
    SetAvatarHeadFrame(m_Img_headbg, playerdata::AvatarServerData::GetCurAvatarId(config::EAvatarType::head_frame));
    // False sets the switch without notifying. Otherwise showing the stored value could run
    // SwitchMusic and pause or start the music with nobody touching it.
    m_Tog_Music->SetIsOn(Settings::Music(), false);
    m_Tog_Effect->SetIsOn(Settings::SoundEffect(), false);
}

void UISettingPlayerInfoForm::Btn_CloseEvent() {
    Close();
}

void UISettingPlayerInfoForm::Btn_IconChangerEvent() {
    OpenUI(EUIFormId::UISettingHeadForm);
}

void UISettingPlayerInfoForm::Btn_NameChangerEvent() {
    OpenUI(EUIFormId::UINameChangeForm);
}

void UISettingPlayerInfoForm::Btn_IDCopyEvent() {
    // Copies the label's text, so whatever Refresh puts there besides the id would be copied with
    // it.
    Game::SDKManager()->SDK()->Clipboard(m_TxtM_ID->Text());
}

void UISettingPlayerInfoForm::Btn_KeFuEvent() {
    // The callback is a free function and holds no pointer to the form, which may be gone by then.
    engine::Device::OpenUrl(Game::GameConfig()->CustomerServiceUrl, &TellNoBrowser);
}

void UISettingPlayerInfoForm::Btn_GongGaoEvent() {
    base::Static<OpenNotices>()();
}

void UISettingPlayerInfoForm::Btn_XuanFuEvent() {
    OpenUI(EUIFormId::UIServerListForm);
}

void UISettingPlayerInfoForm::Btn_DuiHuanMaEvent() {
    OpenUI(EUIFormId::UIAwardCodeForm);
}

void UISettingPlayerInfoForm::Btn_CurrencySwitchEvent() {
    OpenUI(EUIFormId::UICurrencySwitchPopup);
}

void UISettingPlayerInfoForm::Btn_WanJiaQunEvent() {
    OpenUI(EUIFormId::UIGamingCommunityForm);
}

} // namespace ui
