#include "config/loading/ConfigComponent.h"

#include "config/loading/ConfigManager.h"

namespace config {

void ConfigComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    m_ConfigManager = GetNode()->GetOrAddComponent<ConfigManager>();
}

const std::vector<std::string>& ConfigComponent::RefusedTables() const {
    return m_ConfigManager->Refused;
}

base::Task<> ConfigComponent::LoadAllUserConfig(OnLoadConfigCompleteCallback loadConfigCompleteCallback) {
    try {
        Tables = co_await m_ConfigManager->LoadAllUserConfig();
        m_loaded.push_back(Tables);
    } catch (const std::exception& error) {
        loadConfigCompleteCallback(false, error.what());
        co_return;
    }
    loadConfigCompleteCallback(true, "");
}

} // namespace config
