// Asking for memory ahead of its use. A crowd's objects lie all over the heap, and a walk over them that asks for the
// next few while it works on this one has their misses under way side by side rather than one after another.
#pragma once

#include <cstddef>
#include <cstdint>

namespace base {

// Asks for every cache line that holds a byte of the `bytes` from `object`. It reads nothing, so an address that is
// null or no longer in use is harmless.
inline void Prefetch(const void* object, std::size_t bytes = 1) {
    const auto first = reinterpret_cast<std::uintptr_t>(object);
    for (std::uintptr_t line = first & ~std::uintptr_t{63}; line < first + bytes; line += 64)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

} // namespace base
