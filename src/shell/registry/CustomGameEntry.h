// The game's service registry: the way to its long-lived components, as GameEntry is to the framework's. The components
// belong to the scene and last as long as the application. This header only names them; include the one you use.
#pragma once

#include "base/Context.h"
#include "base/Ref.h"
#include "framework/FrameworkComponent.h"

#include <typeinfo>

namespace platform {
class SDKManager;
}

namespace server {
class HttpRequestManager;
class WebApi;
} // namespace server

namespace shell {

class AntiAddictionManager;
class GameConfig;
class LoginManager;

namespace CustomGameEntry {

// These never create their component: they are null until the scene holds it.
platform::SDKManager* SDKManager();
shell::GameConfig* GameConfig();
server::HttpRequestManager* HttpRequestManager();
server::WebApi* WebApi();
shell::LoginManager* LoginManager();
shell::AntiAddictionManager* AntiAddictionManager();

namespace detail {
// A node for a new component, beside GameConfig's.
engine::Node* CreateNodeFor(const std::type_info& type);
} // namespace detail

// The one T, or null while there is none.
template <class T>
T* Find() {
    struct Cache {
        base::Ref<T> component;
    };
    base::Ref<T>& cached = base::Static<Cache>().component;
    if (!cached) cached = framework::Registry::Find<T>();
    return cached;
}

// The one T, created on first use. T is a framework component.
template <class T>
T* Get() {
    T* found = Find<T>();
    return found ? found : detail::CreateNodeFor(typeid(T))->template AddComponent<T>();
}

} // namespace CustomGameEntry
} // namespace shell
