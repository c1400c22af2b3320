/*
 * Keeps the daily counters in a map keyed by their parameter type. Both entry points end in
 * _daily_params, which files the counters; DataUpdated then publishes the values without their
 * keys, and the worship dot is worked out from the same map.
 */
#include "playerdata/progress/DailyParamsServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void DailyParamsServerData::daily_params(const Json& data) {
    // An array is the full set, so old counters go first; other payloads are merged over what is
    // stored.
    if (data.is_array()) _data.clear();
    _daily_params(data);
}

void DailyParamsServerData::_daily_params(const Json& data) {
    if (data.is_null()) Logger::Error(kMissingData);
    for (const auto& counter : FromJson<Records<DailyParams>>(data))
        _data[counter->params_type] = counter;
}

void DailyParamsServerData::DataUpdated() {
    Snapshot().daily_params = ValuesOf(_data);
}

FirstCalculators DailyParamsServerData::AddFirstCalRedDot() {
    return {{EFirstType::DailyParams, {this, &DailyParamsServerData::OnCalDailyParamsRedDots}}};
}

int DailyParamsServerData::GetDataPoints(ETaskType type) const {
    return GetDataPoints(base::EnumDescription(type));
}

int DailyParamsServerData::GetDataPoints(const std::string& paramsType) const {
    const auto counter = base::ValueOr(_data, paramsType);
    return counter ? counter->points : 0;
}

void DailyParamsServerData::CalWorshipRedDot() {
    // A missing counter reads as 0. With a limit of 3 the dot is lit at 2 and goes out at 3.
    SetRedDot(ERedDotSingleType::Worship, GetDataPoints(ETaskType::WorshipTimes) < BasicInt(BasicName::WORSHIP_LIMIT));
}

} // namespace playerdata
