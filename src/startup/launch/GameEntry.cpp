#include "startup/launch/GameEntry.h"

#include "config/loading/ConfigComponent.h"
#include "framework/BaseComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/fsm/FsmComponent.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/net/DownloadComponent.h"
#include "framework/net/NetworkComponent.h"
#include "framework/net/WebRequestComponent.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/FileSystemComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/tools/DataNodeComponent.h"
#include "framework/tools/DebuggerComponent.h"
#include "framework/ui/UIComponent.h"
#include "startup/assets/AssetObjectComponent.h"
#include "startup/assets/SpriteCollectionComponent.h"
#include "startup/assets/TextureSetComponent.h"
#include "startup/host/CrossPlatformComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/runtime/CameraComponent.h"
#include "startup/runtime/MainThreadDispatcherComponent.h"
#include "startup/runtime/MessengerComponent.h"
#include "startup/runtime/ScaleTimerComponent.h"
#include "startup/runtime/TimerComponent.h"
#include "startup/update/AssembliesComponent.h"
#include "startup/update/TableConfigComponent.h"
#include "startup/web/FileDownloadComponent.h"

namespace startup {
namespace {

template <class T>
const base::Ref<T>& Cached() {
    struct Slot {
        base::Ref<T> component;
    };
    base::Ref<T>& component = base::Static<Slot>().component;
    if (!component) component = framework::Registry::Find<T>();
    return component;
}

} // namespace

#define VORLEK_ACCESSOR(Entry, Name, Class)                                                                            \
    const base::Ref<Class>& Entry::Name() {                                                                            \
        return Cached<Class>();                                                                                        \
    }

VORLEK_ACCESSOR(SharedEntry, Base, framework::BaseComponent)
VORLEK_ACCESSOR(SharedEntry, DataNode, framework::DataNodeComponent)
VORLEK_ACCESSOR(SharedEntry, Debugger, framework::DebuggerComponent)
VORLEK_ACCESSOR(SharedEntry, Download, framework::DownloadComponent)
VORLEK_ACCESSOR(SharedEntry, Entity, framework::EntityComponent)
VORLEK_ACCESSOR(SharedEntry, Event, framework::EventComponent)
VORLEK_ACCESSOR(SharedEntry, FileSystem, framework::FileSystemComponent)
VORLEK_ACCESSOR(SharedEntry, Fsm, framework::FsmComponent)
VORLEK_ACCESSOR(SharedEntry, Localization, framework::LocalizationComponent)
VORLEK_ACCESSOR(SharedEntry, Network, framework::NetworkComponent)
VORLEK_ACCESSOR(SharedEntry, ObjectPool, framework::ObjectPoolComponent)
VORLEK_ACCESSOR(SharedEntry, Procedure, framework::ProcedureComponent)
VORLEK_ACCESSOR(SharedEntry, Resource, framework::ResourceComponent)
VORLEK_ACCESSOR(SharedEntry, Scene, framework::SceneComponent)
VORLEK_ACCESSOR(SharedEntry, Setting, framework::SettingComponent)
VORLEK_ACCESSOR(SharedEntry, Sound, framework::SoundComponent)
VORLEK_ACCESSOR(SharedEntry, UI, framework::UIComponent)
VORLEK_ACCESSOR(SharedEntry, WebRequest, framework::WebRequestComponent)
VORLEK_ACCESSOR(SharedEntry, Messenger, MessengerComponent)
VORLEK_ACCESSOR(SharedEntry, CrossPlatform, CrossPlatformComponent)

VORLEK_ACCESSOR(GameEntryMain, TableConfig, TableConfigComponent)
VORLEK_ACCESSOR(GameEntryMain, Assemblies, AssembliesComponent)

VORLEK_ACCESSOR(GameEntry, Config, config::ConfigComponent)
VORLEK_ACCESSOR(GameEntry, Camera, CameraComponent)
VORLEK_ACCESSOR(GameEntry, MainThreadDispatcher, MainThreadDispatcherComponent)
VORLEK_ACCESSOR(GameEntry, TextureSet, TextureSetComponent)
VORLEK_ACCESSOR(GameEntry, SpriteCollection, SpriteCollectionComponent)
VORLEK_ACCESSOR(GameEntry, Timer, TimerComponent)
VORLEK_ACCESSOR(GameEntry, ScaleTimer, ScaleTimerComponent)
VORLEK_ACCESSOR(GameEntry, AssetObject, AssetObjectComponent)
VORLEK_ACCESSOR(GameEntry, FileDownload, FileDownloadComponent)

} // namespace startup
