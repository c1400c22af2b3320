/*
 * Writes the two player event records as single lines of text, without the finish time or the full
 * record's description.
 */
#include "platform/analytics/StatisticsRecords.h"

#include "base/Format.h"

namespace platform {

std::string PlayerEventData::ToString() const {
    return base::Format("Event: {0}, EventId: {1}, EventTitle: {2}, EventStatus: {3}", EventType, EventId, EventTitle,
                        EventStatus);
}

std::string PlayerEventUpdateData::ToString() const {
    return base::Format("Event: {0}, EventId: {1}, EventStatus: {2}", EventType, EventId, EventStatus);
}

} // namespace platform
