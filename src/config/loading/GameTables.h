// The short way to the client's tables: config::Tb().TbItem->Get(10001).
#pragma once

#include "config/Tables.h"

namespace config {

// Throws until the preload procedure has loaded them.
const Tables& Tb();

} // namespace config
