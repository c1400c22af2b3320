/*
 * Gathers a buff's numbered attribute columns into its AttributeDict.
 */
#include "config/content/EntityTables.h"

namespace config {

void BuffConfig::PostInit() {
    AttributeDict = GatherAttributes(*this);
}

} // namespace config
