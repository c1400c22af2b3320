// The driver's command language (docs/driver.md): one line in, one JSON object out.
#pragma once

#include "base/Json.h"
#include "tools/drive/Driver.h"

namespace drive {

// {"ok":true,...} or {"ok":false,"error":"..."}. Never throws.
base::Json Execute(Driver& driver, std::string_view line);

} // namespace drive
