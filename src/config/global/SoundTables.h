// Every music track and sound effect, by id.
#pragma once

#include "config/table/Table.h"

namespace config {

struct SoundsConfig : ConfigRowBase {
    VORLEK_COLUMNS(SoundsConfig, (int, Id), (std::string, GroupName), (std::string, SoundName),
                   (std::string, SoundPriority), (float, SoundVolume), (int, Loop), (int, SpatialBlend),
                   (float, Distance));
};

class TbSounds : public Table<SoundsConfig> {
public:
    using Table::Table;
};

} // namespace config
