// Something that takes analytics records (StatisticsRecords.h): a service's tracker, or the manager that feeds them
// all.
#pragma once

#include <any>
#include <string>

namespace platform {

class IStatisticsTracker {
public:
    virtual ~IStatisticsTracker() = default;

    virtual void Init(const std::string& id) = 0;
    virtual void Track(const std::any& record) = 0;
};

} // namespace platform
