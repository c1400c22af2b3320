// Downloads that unpack to far more than they weigh, or that hold more than their reader should take, as a hostile
// content server would serve them, and the process's peak resident size, to see what unpacking one cost.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tests {

// A zlib stream of `length` zero bytes, made without holding them: some 1 KiB for each MiB.
std::string CompressedZeros(std::int64_t length);

// A zstd frame of `length` bytes, each `byte`, that says how many in its header, as a baked sprite's pixels are
// stored, made without holding them: some 8 KiB for each 256 MiB.
std::string PackedBytes(std::int64_t length, char byte = 0);

// A PNG of that many clear pixels, eight bits a channel with alpha, whose image data is a zlib stream of zeros: what
// its rows take, each with its filter, or `zeros` if that is more, some 1 KiB for each MiB.
std::string ClearPng(int width, int height, std::int64_t zeros = 0);

// A JPEG of that size in shades of grey, each band of eight rows one shade, as libjpeg makes it. If `scans` is more
// than one it is progressive, with its encoder's own six scans, the shortest of them given again until it has `scans`:
// a few bytes each, which the decoder takes as a pass over the whole picture.
std::string GreyJpeg(int width, int height, int scans = 1);

// A JPEG behind a stuffed zero that a reader of segments would take for one with a length, which reaches into a segment
// that the decoder skips, to a frame of 16 x 16 there. The decoder passes over the zero and the segment and reads the
// true frame after them.
std::string BehindAStuffedZero(const std::string& jpeg);

// `depth` elements of that tag, each inside the one before: "<Node><Node></Node></Node>".
std::string NestedElements(int depth, std::string_view tag = "Node");

// A PCM WAV file of `frames` silent frames. Its header reads whatever `channels` says, while the mixer takes no more
// than 8.
std::string Wav(int rate, int channels, int bits, int frames);

// The most that this process has had resident since the last reset, or since it began.
std::int64_t PeakResident();
// Makes the peak what is resident now.
void ResetPeakResident();

} // namespace tests
