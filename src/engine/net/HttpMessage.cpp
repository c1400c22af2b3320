/*
 * Scans front to back and returns a copy of the value, so an empty header differs from a missing
 * one, which gives nullopt.
 */
#include "engine/net/HttpMessage.h"

#include "base/Text.h"

namespace engine {

std::optional<std::string> FindHeader(const HttpFields& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (base::EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

} // namespace engine
