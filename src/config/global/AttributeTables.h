// How attributes are named and shown, and the name and colours of each item quality.
#pragma once

#include "base/Math.h"
#include "config/table/Table.h"

namespace config {

struct AttributeConfig : ConfigRowBase {
    VORLEK_COLUMNS(AttributeConfig, (int, Id), (std::string, Name), (std::string, NameCn), (std::string, Describe),
                   (float, BaseRatio), (float, BaseDuration), (int, IsPercent), (int, IsFloat), (int, Grade));
};

class TbAttribute : public Table<AttributeConfig, &AttributeConfig::Name> {
public:
    using Table::Table;
};

struct QColorConfig : ConfigRowBase {
    VORLEK_COLUMNS(QColorConfig, (int, Id), (int, Quality), (std::string, Name), (std::string, LightCode), (int, R),
                   (int, G), (int, B), (std::string, Effect), (std::string, EffectSkin), (std::string, DarkCode));

    // White unless the code has six digits; throws std::invalid_argument when they are not hexadecimal.
    base::Color GetDarkColor() const;
    base::Color GetLightColor() const;
};

class QColor : public Table<QColorConfig, &QColorConfig::Quality> {
public:
    using Table::Table;
};

} // namespace config
