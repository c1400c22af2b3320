// Owns every state machine and updates each once a frame, in the order they were made, also while the game is paused.
#pragma once

#include "base/Ref.h"
#include "framework/FrameworkComponent.h"
#include "framework/fsm/Fsm.h"

namespace framework {

class FsmComponent : public FrameworkComponent {
public:
    // Runs every state's OnInit. Throws if a machine of that name and owner class exists, if there are no states, or
    // if one is null or of the same class as another. T is a base::Object; a machine whose owner has died is dropped.
    template <class T>
    Fsm<T>* CreateFsm(std::string name, T* owner, const FsmStates<T>& states) {
        return static_cast<Fsm<T>*>(Add(std::make_unique<Fsm<T>>(std::move(name), owner, states), owner));
    }
    template <class T>
    Fsm<T>* GetFsm(const std::string& name = {}) const {
        return static_cast<Fsm<T>*>(Find(typeid(Fsm<T>), name));
    }

    // Runs the current state's OnLeave and every OnDestroy at once; the memory lasts to the end of the frame, so a
    // state may destroy its own machine. False for null and for a machine already destroyed.
    bool DestroyFsm(FsmBase* fsm);

protected:
    void OnCreate() override;
    void Update() override;
    void OnShutdown() override;

private:
    struct Entry {
        std::unique_ptr<FsmBase> fsm;
        base::Ref<base::Object> owner;
    };

    FsmBase* Add(std::unique_ptr<FsmBase> fsm, base::Object* owner);
    FsmBase* Find(const std::type_info& type, const std::string& name) const;
    void FreeDestroyed();

    std::vector<Entry> m_entries;
};

} // namespace framework
