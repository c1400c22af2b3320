// The base of every service that exists once per client, the framework's own and the game's. A component enters the
// registry when it is created and is found there by class until it is destroyed; its node owns it.
#pragma once

#include "engine/scene/Component.h"

#include <typeinfo>

namespace framework {

class FrameworkComponent : public engine::Component {
protected:
    // An override calls this first. A second component of one class is logged and not registered.
    void OnCreate() override;
    // The client is quitting and every other service still works. The latest registered is told first.
    virtual void OnShutdown() {}

private:
    friend class Registry;
};

class Registry {
public:
    // The component of exactly that class, or null.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Find(typeid(T)));
    }
    // Throws, naming the class, if there is none.
    template <class T>
    static T& Get() {
        return static_cast<T&>(Get(typeid(T)));
    }

    static FrameworkComponent* Find(const std::type_info& type);
    static FrameworkComponent& Get(const std::type_info& type);

    // Runs every OnShutdown. The base component has this done when the engine quits.
    static void Shutdown();
};

} // namespace framework
