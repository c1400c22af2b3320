// Loads the configuration tables and keeps them for the life of the client: GameEntry::Config()->Tables->TbItem.
// The first game procedure starts the load and waits for it.
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "config/Tables.h"
#include "framework/FrameworkComponent.h"

namespace config {

class ConfigManager;

using OnLoadConfigCompleteCallback = base::Action<bool, const std::string&>; // (result, resultMessage)

class ConfigComponent : public framework::FrameworkComponent {
public:
    // Calls back once: (true, "") with Tables already replaced, or (false, the reason) with Tables as it was.
    base::Task<> LoadAllUserConfig(OnLoadConfigCompleteCallback loadConfigCompleteCallback);

    // Null until a load has succeeded.
    std::shared_ptr<const config::Tables> Tables;
    // The downloaded tables that the last load refused and read as packaged instead, by file name.
    const std::vector<std::string>& RefusedTables() const;

protected:
    void OnCreate() override;

private:
    base::Ref<ConfigManager> m_ConfigManager;
    // Rows are held by plain pointer all over the game, so tables that a later load replaces are not freed.
    std::vector<std::shared_ptr<const config::Tables>> m_loaded;
};

} // namespace config
