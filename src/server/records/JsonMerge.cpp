/*
 * Does the work behind the merge templates that does not depend on the record type: it words and
 * logs the faults, and adds a sent number to an int field. A missing input is logged as a warning,
 * the other faults as errors.
 */
#include "server/records/JsonMerge.h"

#include "base/Format.h"
#include "base/Math.h"
#include "base/Text.h"
#include "startup/runtime/Logger.h"

namespace server {

using startup::Logger;

void detail::LogMergeFault(MergeFault fault, std::string_view subject, const std::type_info& record) {
    // Hands over both values for each format; a message that uses only {0} shows just the subject.
    const auto error = [&](const char* format) {
        Logger::Error(base::Format(format, subject, base::TypeName(record)));
    };
    switch (fault) {
    case MergeFault::NoJson: return Logger::Warning("jsonData is null in UpdateDataFromJson.");
    case MergeFault::NoTarget: return Logger::Warning("targetData is null in UpdateDataFromJson.");
    case MergeFault::Unreadable: return error("Deserialization error in UpdateDataFromJson: {0}");
    case MergeFault::NullValue: return error("tempValue {0} is null");
    case MergeFault::NotAnInteger: return error("Type mismatch for field {0} in UpdateDataFromJson.");
    case MergeFault::FieldMissing: return error("Field {0} not found in {1}");
    case MergeFault::FieldOfOtherType: return error("Field {0} type mismatch in {1}");
    }
}

void detail::AddToField(int& field, std::string_view name, const base::Json& amount, int sign) {
    // The sign turns one routine into add and subtract: a field of 10 with a sent 3 and sign -1
    // becomes 10 + (-3) = 7. Product and sum both wrap at the int limits. Text that does not parse
    // leaves the field unchanged.
    if (const auto number = base::ParseInt(base::JsonText(amount)))
        field = base::WrappingAdd(field, base::WrappingMul(*number, sign));
    else
        Logger::Error(base::Format("Error updating field {0} in UpdateDataFromJson: not a whole number", name));
}

} // namespace server
