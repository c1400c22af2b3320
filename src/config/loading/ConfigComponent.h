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

    // Tables that failed in use, by file name ("tolv_tbchapter"), at whatever moment of the launch: the version of each
    // that was downloaded is set aside, and the copy that the game came with takes its place in Tables, as at the next
    // launch; then the player is told once, as of a pack set aside. Answers whether any was, once their copies are in.
    // A table that shipped, or whose version was set aside already, stays as it is.
    base::Task<bool> TakeBack(std::vector<std::string> files, std::string why);
    // A take-back is under way, or waits for the one before it to end: Tables may be about to change.
    bool TakingBack() const { return m_takingBack > 0; }

protected:
    void OnCreate() override;

private:
    base::Ref<ConfigManager> m_ConfigManager;
    // Rows are held by plain pointer all over the game, so tables that a later load replaces are not freed.
    std::vector<std::shared_ptr<const config::Tables>> m_loaded;
    // Take-backs begun and not ended, and whether one of them is reading its tables.
    int m_takingBack = 0;
    bool m_reading = false;
};

} // namespace config
