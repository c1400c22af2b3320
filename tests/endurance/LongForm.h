// These tests have a short form, which is the default, and a long one: VORLEK_LONG=1 build/sanitize/bin/test-endurance.
// Not through ctest, which keeps the list of cases from its first look, when there were fewer.
#pragma once

#include <cstdlib>

namespace tests {

inline int ShortOrLong(int brief, int full) {
    return std::getenv("VORLEK_LONG") ? full : brief;
}

} // namespace tests
