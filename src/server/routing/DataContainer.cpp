/*
 * Creates three data objects lazily: each accessor fills its pointer on the first call and returns
 * the same object afterwards. Resetting all data is handed to the repository and does not replace
 * these three.
 */
#include "server/routing/DataContainer.h"

#include "battle/rules/data/BattleRoleData.h"
#include "server/routing/MainSceneData.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/DataRepository.h"

namespace server {

MainSceneData& DataContainer::MainSceneData() {
    if (!_mainSceneData) _mainSceneData = std::make_shared<server::MainSceneData>();
    return *_mainSceneData;
}

battle::BattleRoleData& DataContainer::BattleRoleData() {
    if (!_battleRoleData) _battleRoleData = std::make_shared<battle::BattleRoleData>();
    return *_battleRoleData;
}

battle::BattleInterfaceData& DataContainer::BattleInterface() {
    if (!_battleInterface) _battleInterface = std::make_shared<battle::BattleInterfaceData>();
    return *_battleInterface;
}

// Goes through the accessor, so there is no null case: before first use the object is created and
// then cleared.
void DataContainer::ClearBattleData() {
    BattleRoleData().ClearData();
}

void DataContainer::ResetAllData() {
    shell::CustomGameEntry::Get<shell::DataRepository>()->InitDataMap();
}

} // namespace server
