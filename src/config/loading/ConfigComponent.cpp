/*
 * Keeps the tables in use and swaps them as a whole: a load or a take-back awaits a new set from
 * the ConfigManager, assigns it to Tables and adds it to m_loaded. An exception before the
 * assignment leaves Tables as it was. Take-backs queue on m_reading, while m_takingBack counts
 * those running and waiting. OnCreate has to run before a load, since it sets m_ConfigManager.
 */
#include "config/loading/ConfigComponent.h"

#include "base/Log.h"
#include "config/loading/ConfigManager.h"
#include "engine/time/Time.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceEvents.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/update/TableConfigComponent.h"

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
    // Called outside the try, so an exception from the callback itself does not lead to a second
    // call that reports a failed load.
    loadConfigCompleteCallback(true, "");
}

base::Task<bool> ConfigComponent::TakeBack(std::vector<std::string> files, std::string why) {
    // One at a time, each read onto the tables that the one before it left: two read from the same tables at once
    // would have the later put back in use what the earlier took back.
    struct Turn {
        ConfigComponent& config;
        bool mine = false;
        ~Turn() {
            --config.m_takingBack;
            // A take-back that ends while still waiting must not clear the flag that another one
            // holds.
            if (mine) config.m_reading = false;
        }
    } turn{*this};
    ++m_takingBack;
    while (m_reading)
        co_await engine::Time::NextFrame();
    // Nothing is awaited between the loop's last test and this line, so no other take-back can
    // slip in.
    turn.mine = m_reading = true;

    auto& resources = framework::Registry::Get<framework::ResourceComponent>();
    std::vector<std::string> aside;
    for (const std::string& file : files) {
        const std::string key = file + ".bytes";
        const std::shared_ptr<startup::ConfigInfo> entry =
            startup::GameEntryMain::TableConfig()->FindConfigInfoByName(key);
        if (entry && !entry->IsLoadReadOnly && resources.SetTableAsideInUse(key, entry->HashCode, why))
            aside.push_back(file);
    }
    if (aside.empty() || !Tables) co_return false;
    try {
        // The new set carries over the tables that are not reread; the old set stays in m_loaded,
        // so pointers into it hold.
        Tables = co_await m_ConfigManager->LoadAgain(Tables, aside);
        m_loaded.push_back(Tables);
    } catch (const std::exception& error) {
        base::Log(base::LogLevel::Error, "The tables that the game came with could not be read again: {}",
                  error.what());
    }
    // One notice tells of them all.
    framework::Registry::Get<framework::EventComponent>().Fire(framework::ResourceSetAsideEventArgs{aside.front()});
    co_return true;
}

} // namespace config
