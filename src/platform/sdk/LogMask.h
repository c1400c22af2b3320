// Keeps tokens, account ids and order numbers out of the log: a masked value shows only its first and last three
// characters, enough to match it against the server's records.
#pragma once

#include "base/Json.h"

namespace platform {

// The manager prints every number as text; the publisher variant leaves them as they are.
enum class LoggedNumbers { Kept, AsText };

bool IsSensitiveLogKey(std::string_view key);
std::string MaskValue(std::string_view value);
// A copy with every value under a sensitive key masked. `key` is the one that holds `token` itself.
base::Json MaskTokenForLog(const base::Json& token, std::string_view key = {},
                           LoggedNumbers numbers = LoggedNumbers::Kept);
// Text that is no JSON is masked as one value.
std::string MaskJsonForLog(std::string_view json, LoggedNumbers numbers = LoggedNumbers::Kept);

} // namespace platform
