#include "server/routing/DataContainer.h"

#include "server/routing/MainSceneData.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/registry/DataRepository.h"

namespace server {

MainSceneData& DataContainer::MainSceneData() {
    if (!_mainSceneData) _mainSceneData = std::make_shared<server::MainSceneData>();
    return *_mainSceneData;
}

void DataContainer::ResetAllData() {
    shell::CustomGameEntry::Get<shell::DataRepository>()->InitDataMap();
}

} // namespace server
