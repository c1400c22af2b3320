/*
 * Builds the framework under one node, giving each component a named child of its own. The order
 * of the calls matters most here: components enter the registry as they are created, and its
 * shutdown walks that list backwards. Of the two options, one goes to the base component and the
 * other to the resource component.
 */
#include "framework/Framework.h"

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

namespace framework {

void Install(engine::Node& root, FrameworkOptions options) {
    // The names only label the nodes. The registry finds a component by its class, so code that
    // looks one up does not depend on them.
    const auto child = [&](const char* name) { return engine::Node::Create(name, &root); };

    // Each may use those before it. They shut down in reverse, so forms and entities go while the rest still works.
    child("Base")->AddComponent<BaseComponent>(options.editorResources);
    child("Event")->AddComponent<EventComponent>();
    child("Setting")->AddComponent<SettingComponent>();
    child("ObjectPool")->AddComponent<ObjectPoolComponent>();
    child("Fsm")->AddComponent<FsmComponent>();
    child("Procedure")->AddComponent<ProcedureComponent>();
    child("Download")->AddComponent<DownloadComponent>();
    child("WebRequest")->AddComponent<WebRequestComponent>();
    child("Network")->AddComponent<NetworkComponent>();
    child("FileSystem")->AddComponent<FileSystemComponent>();
    child("Resource")->AddComponent<ResourceComponent>(options.resourceMode);
    child("Scene")->AddComponent<SceneComponent>();
    child("Localization")->AddComponent<LocalizationComponent>();
    child("Sound")->AddComponent<SoundComponent>();
    // Its groups make their pools in ObjectPool, its assets come from Resource and its show events
    // go out through Event, so it has to stand after all three.
    child("Entity")->AddComponent<EntityComponent>();
    child("UI")->AddComponent<UIComponent>();
    child("DataNode")->AddComponent<DataNodeComponent>();
    child("Debugger")->AddComponent<DebuggerComponent>();
}

} // namespace framework
