/*
 * Fills a pooled buff from its config row and wipes it for reuse; Create leaves the effect
 * counters alone, so it relies on Clear putting every field back to its default.
 */
#include "battle/rules/damage/BuffRuntimeData.h"

#include "config/ConfigUtil.h"
#include "config/content/EntityTables.h"

namespace battle {

std::shared_ptr<BuffRuntimeData> BuffRuntimeData::Create(int runtimeId, const config::BuffConfig& config) {
    auto buff = base::Acquire<BuffRuntimeData>();
    buff->RuntimeId = runtimeId;
    // The row is pointed to, not copied, so it must outlive the buff.
    buff->Config = &config;
    buff->ConfigId = config.Id;
    buff->LogicType = config::ConfigUtil::ToEnum<EBuffLogicType>(config.BuffLogicType);
    buff->IsPermanent = config.Duration <= 0;
    if (buff->LogicType == EBuffLogicType::StaticAttribute) buff->StaticAttributeDict = config.AttributeDict;
    if (!buff->IsPermanent) buff->TimeLeft = config.Duration;
    // Whole effects only: a duration of 5000 with an interval of 1500 allows 3.
    if (config.EffectInterval > 0) buff->EffectMaxTimes = config.Duration / config.EffectInterval;
    return buff;
}

void BuffRuntimeData::Clear() {
    RuntimeId = ConfigId = TimeLeft = EffectTimes = EffectMaxTimes = EffectColdDownTime = 0;
    LogicType = EBuffLogicType::Unknown;
    Config = nullptr;
    IsPermanent = false;
    StaticAttributeDict.clear();
}

} // namespace battle
