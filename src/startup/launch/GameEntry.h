// How all game code reaches the framework's components and the client's own: GameEntry::UI()->...,
// GameEntry::Timer()->... Each accessor finds its component on first use and keeps it. The answer is a Ref, so using a
// component that is not there throws instead of crashing. This header only names the classes; include the one you call.
//
// The start-up scene brings the framework's components, the messenger and the platform bridge. The others exist from
// the hand-over on (HandOver.cpp), which is before any game procedure runs.
#pragma once

#include "base/Any.h"
#include "base/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace framework {
class BaseComponent;
class DataNodeComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
} // namespace framework

namespace config {
class ConfigComponent;
}

namespace startup {

class AddressableRes;
class AssetObjectComponent;
class CameraComponent;
class CrossPlatformComponent;
class FileDownloadComponent;
class MainThreadDispatcherComponent;
class MessengerComponent;
class ProcedureBase;
class ScaleTimerComponent;
class SpriteCollectionComponent;
class TextureSetComponent;
class TimerComponent;
struct Assembly;

// What both GameEntry and its start-up twin GameEntryMain offer.
class SharedEntry {
public:
    static const base::Ref<framework::BaseComponent>& Base();
    static const base::Ref<framework::DataNodeComponent>& DataNode();
    static const base::Ref<framework::DebuggerComponent>& Debugger();
    static const base::Ref<framework::DownloadComponent>& Download();
    static const base::Ref<framework::EntityComponent>& Entity();
    static const base::Ref<framework::EventComponent>& Event();
    static const base::Ref<framework::FileSystemComponent>& FileSystem();
    static const base::Ref<framework::FsmComponent>& Fsm();
    static const base::Ref<framework::LocalizationComponent>& Localization();
    static const base::Ref<framework::NetworkComponent>& Network();
    static const base::Ref<framework::ObjectPoolComponent>& ObjectPool();
    static const base::Ref<framework::ProcedureComponent>& Procedure();
    static const base::Ref<framework::ResourceComponent>& Resource();
    static const base::Ref<framework::SceneComponent>& Scene();
    static const base::Ref<framework::SettingComponent>& Setting();
    static const base::Ref<framework::SoundComponent>& Sound();
    static const base::Ref<framework::UIComponent>& UI();
    static const base::Ref<framework::WebRequestComponent>& WebRequest();
    static const base::Ref<MessengerComponent>& Messenger();
    static const base::Ref<CrossPlatformComponent>& CrossPlatform();
};

class GameEntry : public SharedEntry {
public:
    static const base::Ref<CameraComponent>& Camera();
    static const base::Ref<config::ConfigComponent>& Config();
    static const base::Ref<MainThreadDispatcherComponent>& MainThreadDispatcher();
    static const base::Ref<TextureSetComponent>& TextureSet();
    static const base::Ref<SpriteCollectionComponent>& SpriteCollection();
    static const base::Ref<TimerComponent>& Timer();
    static const base::Ref<ScaleTimerComponent>& ScaleTimer();
    static const base::Ref<AssetObjectComponent>& AssetObject();
    static const base::Ref<FileDownloadComponent>& FileDownload();
    // The table of asset names. Null until the hand-over has loaded it.
    static const startup::AddressableRes* AddressableRes();

    // --- The hand-over from the launch to the game.

    // The first object is the list of logic modules, a std::vector<const Assembly*>. Harmless to repeat.
    static void Entrance(const std::vector<base::Any>& objects);
    // Null when there are none.
    static const std::vector<const Assembly*>* GetHotfixAssemblys();
    static void AddHotfixAssemblys(const Assembly* module);
    // A new instance of every procedure class, the launch's first. Empty without logic modules.
    static std::vector<std::shared_ptr<ProcedureBase>> GetProcedures();
    static std::shared_ptr<ProcedureBase> GetProcedureByName(const std::string& procedureName);
    // Replaces the procedure state machine and starts the named procedure, or the game's first.
    static void ResetProcedure(const std::string& procedureName);
    static void ResetProcedure();
    // Installs the game's form helper and creates the groups of the form catalogue.
    static void ResetUIFormHelper();
};

} // namespace startup
