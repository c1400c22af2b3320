// Bases for classes of which a client has one. The instance hangs off the client's context and goes with it.
#pragma once

#include "base/Any.h"
#include "base/Context.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace startup {

// For plain classes. T keeps its constructor private and befriends Singleton<T>.
template <class T>
class Singleton {
public:
    static T& Instance() { return base::Static<Holder>().instance; }

private:
    struct Holder {
        T instance = Create();
    };
    static T Create() { return T(); }
};

// For components. The first T to be created is the instance for as long as it lives.
template <class T>
class SingletonMono : public engine::Component {
public:
    // Creates a root node named after T when there is no instance.
    static T& Instance() {
        if (!Slot()) engine::Node::Create(base::TypeName(typeid(T)))->AddComponent<T>();
        return *Slot();
    }
    static T* GetInstance() { return Slot(); }

    virtual void OnInit() {}
    // Destroys the instance's node.
    virtual void OnClear() {
        if (Slot()) engine::Destroy(Slot()->GetNode());
    }

protected:
    void OnCreate() override {
        if (!Slot()) Slot() = static_cast<T*>(this);
    }

private:
    struct Holder {
        base::Ref<T> instance;
    };
    static base::Ref<T>& Slot() { return base::Static<Holder>().instance; }
};

} // namespace startup
