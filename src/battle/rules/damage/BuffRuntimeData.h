// One buff on one character. The character's data holds it in its BuffList until it runs out or the data is cleared.
#pragma once

#include "base/Enum.h"
#include "base/Pool.h"
#include "battle/rules/data/Attributes.h"

namespace config {
struct BuffConfig;
}

namespace battle {

VORLEK_ENUM(EBuffLogicType, Unknown, StaticAttribute, Attack, Freeze);

// Times are in milliseconds.
class BuffRuntimeData : public base::Poolable {
public:
    static std::shared_ptr<BuffRuntimeData> Create(int runtimeId, const config::BuffConfig& config);
    void Clear() override;

    int RuntimeId = 0;
    int ConfigId = 0;
    EBuffLogicType LogicType = EBuffLogicType::Unknown;
    const config::BuffConfig* Config = nullptr;
    bool IsPermanent = false;
    int TimeLeft = 0;
    int EffectTimes = 0;
    int EffectMaxTimes = 0;
    int EffectColdDownTime = 0;
    AttributeMap StaticAttributeDict;
};

} // namespace battle
