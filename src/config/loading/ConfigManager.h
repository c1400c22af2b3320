// Finds the current file of each table (the packaged copy, a downloaded one, or the loose one of editor-resource mode)
// and reads them all at once. It sits on the node of the ConfigComponent, which is its only caller.
#pragma once

#include "config/Tables.h"
#include "engine/scene/Component.h"
#include "startup/update/ConfigInfo.h"

namespace config {

class ConfigManager : public engine::Component {
public:
    // A new, fully loaded registry; fails when any one file does. A downloaded table that does not read, or whose
    // file is past TableBase::kMostBytes, which is then not read at all, is read as packaged instead, where the
    // application has it, and named in Refused. Each file is read once, and the packaged copy after a refusal.
    base::Task<std::shared_ptr<Tables>> LoadAllUserConfig();

    // `current` with the tables of those files read again, each from the copy that ConfigLoader now finds for it, as
    // the one that the game came with once the downloaded one has been set aside. Fails where one does not read.
    base::Task<std::shared_ptr<Tables>> LoadAgain(std::shared_ptr<const Tables> current,
                                                  std::vector<std::string> files);

    // By file name, "tolv_tbemoji", in the last load, and those that the update of this launch refused.
    std::vector<std::string> Refused;

private:
    base::Task<ConfigByteBuffer> ConfigLoader(std::string file);
    // The packaged copy of a downloaded table that is refused for `why`; nothing for one that is no download or that
    // the application does not have.
    base::Task<std::optional<ConfigByteBuffer>> ShippedInstead(std::string file, std::string why);
    base::Task<> ReadEditorList();
    std::string EditorPath(const std::string& fileKey) const;

    // The version list of editor-resource mode, read at the first load.
    std::optional<startup::ConfigInfoMap> m_Configs;
};

} // namespace config
