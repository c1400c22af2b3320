// Downloads that unpack to far more than they weigh, as a hostile content server would serve them, and the process's
// peak resident size, to see what unpacking one cost.
#pragma once

#include <cstdint>
#include <string>

namespace tests {

// A zlib stream of `length` zero bytes, made without holding them: some 1 KiB for each MiB.
std::string CompressedZeros(std::int64_t length);

// A zstd frame of `length` bytes, each `byte`, that says how many in its header, as a baked sprite's pixels are
// stored, made without holding them: some 8 KiB for each 256 MiB.
std::string PackedBytes(std::int64_t length, char byte = 0);

// The most that this process has had resident since the last reset, or since it began.
std::int64_t PeakResident();
// Makes the peak what is resident now.
void ResetPeakResident();

} // namespace tests
