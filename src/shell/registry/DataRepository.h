// Owns the player's data blocks: one of each class that the state-key table names, made together and replaced together
// at every logout. A component that lives as long as the application.
#pragma once

#include "framework/FrameworkComponent.h"

#include <typeindex>
#include <unordered_map>

namespace server {
class DataBlock;
}

namespace shell {

class DataRepository : public framework::FrameworkComponent {
public:
    // Replaces every block. The old ones last to the end of the frame, since one of them may be what asked for this;
    // their timers and callbacks end with them.
    void InitDataMap();

    // Null, with an error logged, for a class that the table does not name.
    template <class T>
    T* GetDataInstance() const {
        return static_cast<T*>(GetDataInstance(typeid(T)));
    }
    server::DataBlock* GetDataInstance(std::type_index type) const;
    // The block that owns a state key; null for an unknown key.
    server::DataBlock* GetDataInstanceByFuncName(const std::string& stateKey) const;
    // Makes the block of that class unless it exists.
    void SetDataInstanceByName(std::type_index type);

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    std::unordered_map<std::type_index, std::shared_ptr<server::DataBlock>> _childDataInstanceMap;
    std::vector<std::shared_ptr<server::DataBlock>> m_replaced;
};

} // namespace shell
