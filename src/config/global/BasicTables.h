// The game's named tuning constants.
#pragma once

#include "config/table/Table.h"

#include <optional>

namespace config {

struct BasicConfig : ConfigRowBase {
    VORLEK_COLUMNS(BasicConfig, (int, Id), (std::string, Type), (std::string, Remark), (int, IntValue),
                   (float, FloatValue), (std::string, StringValue));
};

// A missing key reads as 0 or as no text; the pack tool makes sure that the keys the game reads are there.
class TbBasic : public Table<BasicConfig, &BasicConfig::Type> {
public:
    using Table::Table;

    int GetIntValue(std::string_view basicType) const;
    float GetFloatValue(std::string_view basicType) const;
    std::optional<std::string> GetStringValue(std::string_view basicType) const;
    // The constant's seconds as whole hours. Unlike the others, it throws on a missing key.
    int GetMaxIdleHour(std::string_view type) const;
};

struct BaseConfig : ConfigRowBase {
    VORLEK_COLUMNS(BaseConfig, (std::string, Key), (int, IntValue), (std::string, StringValue), (float, FloatValue));
};

class TbBase : public Table<BaseConfig, &BaseConfig::Key> {
public:
    using Table::Table;
};

} // namespace config
