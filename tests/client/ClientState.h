// What the running client's data blocks hold, in a form that can be compared: lists are sorted, and empty stacks and
// the client's own marks are left out. Blocks that only a full snapshot fills are not in it.
#pragma once

#include "base/Json.h"

namespace tests {

base::Json ClientState();

} // namespace tests
