// The floating numbers of one hit or heal, on their way from the damage rules to the character that shows them.
#pragma once

#include "base/Enum.h"
#include "base/Log.h"

#include <array>

namespace battle {

// The description goes in front of the number.
VORLEK_ENUM(HurtTextType, (None, ""), (Normal, "-"), (Crit, " "), (Miss, "Miss"), (Doge, "Dodge"), (Heal, "+"),
            (Reduce, "Damage Reduction"), (ShieldIncrease, "Shield +"), (ShieldDecrease, "Shield -"),
            (FirstAid, "First Aid "));

// A small stack: the last in is the first out.
class HurtTextData {
public:
    static constexpr int MaxStoreCount = 4;

    void AddValue(HurtTextType type, int value) {
        if (_valueCount == MaxStoreCount)
            return base::Log(base::LogLevel::Error, "HurtTextData:爆字数据已超出最大数量{}！无法添加数据",
                             MaxStoreCount);
        m_entries[_valueCount++] = {type, value};
    }

    bool TryPopValue(HurtTextType& type, int& value) {
        const bool any = _valueCount > 0;
        std::tie(type, value) = any ? m_entries[--_valueCount] : std::pair(HurtTextType::None, 0);
        return any;
    }

private:
    std::array<std::pair<HurtTextType, int>, MaxStoreCount> m_entries{};
    int _valueCount = 0;
};

} // namespace battle
