// These tests have a short form, which is the default, and a long one: VORLEK_LONG=1 ./test sanitize -R Endurance
#pragma once

#include <cstdlib>

namespace tests {

inline int ShortOrLong(int brief, int full) {
    return std::getenv("VORLEK_LONG") ? full : brief;
}

} // namespace tests
