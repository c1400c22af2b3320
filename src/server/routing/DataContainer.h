// The component that owns the hall's data and the data of the current run. Each is made on first use and kept for the
// whole process.
#pragma once

#include "framework/FrameworkComponent.h"

#include <memory>

namespace battle {
class BattleInterfaceData;
class BattleRoleData;
} // namespace battle

namespace server {

class MainSceneData;

class DataContainer : public framework::FrameworkComponent {
public:
    server::MainSceneData& MainSceneData();
    battle::BattleRoleData& BattleRoleData();
    battle::BattleInterfaceData& BattleInterface();

    // Replaces every data block by a fresh one.
    void ResetAllData();
    void ClearBattleData();

private:
    std::shared_ptr<server::MainSceneData> _mainSceneData;
    std::shared_ptr<battle::BattleRoleData> _battleRoleData;
    std::shared_ptr<battle::BattleInterfaceData> _battleInterface;
};

} // namespace server
