/*
 * Looks up Tables anew at each call, so a reload shows at the next one.
 */
#include "config/loading/GameTables.h"

#include "config/loading/ConfigComponent.h"
#include "startup/launch/GameEntry.h"

namespace config {

const Tables& Tb() {
    return base::Deref(startup::GameEntry::Config()->Tables);
}

} // namespace config
