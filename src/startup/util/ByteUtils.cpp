/*
 * Converts byte arrays to hex or text and puts integers into them at a given offset. Ranges pass
 * through Slice, which throws before a byte is touched. The signed writers hand over to the
 * unsigned ones, and these to WriteLittleEndian; the big-endian writer reverses what they wrote.
 */
#include "startup/util/ByteUtils.h"

#include "base/Format.h"
#include "base/Text.h"

#include <algorithm>
#include <stdexcept>

namespace startup::ByteUtils {
namespace {

template <class Byte>
std::span<Byte> Slice(std::span<Byte> bytes, int offset, int count) {
    // Negatives are ruled out first, as the casts would make them huge. Adding as size_t keeps two
    // large ints from overflowing.
    if (offset < 0 || count < 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > bytes.size())
        throw std::out_of_range("Index was outside the bounds of the array.");
    return bytes.subspan(offset, count);
}

// The length of the target decides how many bytes are written, lowest first: 0x01020304 gives 04
// 03 02 01.
void WriteLittleEndian(std::span<uint8_t> target, uint32_t value) {
    for (uint8_t& byte : target) {
        byte = static_cast<uint8_t>(value);
        value >>= 8;
    }
}

} // namespace

std::string ToHex(uint8_t b) {
    return ToHex(std::span(&b, 1));
}

std::string ToHex(std::span<const uint8_t> bytes, std::string_view format) {
    std::string text;
    for (const uint8_t byte : bytes)
        text += base::ToText(byte, format);
    return text;
}

std::string ToHex(std::span<const uint8_t> bytes, int offset, int count) {
    // A count of zero or less gives empty text before the offset is looked at, so even a bad
    // offset does not throw then.
    return count <= 0 ? std::string() : ToHex(Slice(bytes, offset, count));
}

std::string ToStr(std::span<const uint8_t> bytes) {
    return Utf8ToStr(bytes);
}

std::string ToStr(std::span<const uint8_t> bytes, int index, int count) {
    return Utf8ToStr(bytes, index, count);
}

std::string Utf8ToStr(std::span<const uint8_t> bytes) {
    // The round trip through UTF-32 is what replaces invalid sequences. A range that cuts a
    // character in two has such a sequence at the cut.
    return base::ToUtf8(base::ToUtf32(std::string(bytes.begin(), bytes.end())));
}

std::string Utf8ToStr(std::span<const uint8_t> bytes, int index, int count) {
    return Utf8ToStr(Slice(bytes, index, count));
}

void WriteTo(std::span<uint8_t> bytes, int offset, uint8_t num) {
    WriteLittleEndian(Slice(bytes, offset, 1), num);
}

void WriteTo(std::span<uint8_t> bytes, int offset, int16_t num) {
    WriteTo(bytes, offset, static_cast<uint16_t>(num));
}

void WriteTo(std::span<uint8_t> bytes, int offset, uint16_t num) {
    WriteLittleEndian(Slice(bytes, offset, 2), num);
}

void WriteTo(std::span<uint8_t> bytes, int offset, int32_t num) {
    WriteTo(bytes, offset, static_cast<uint32_t>(num));
}

void WriteTo(std::span<uint8_t> bytes, int offset, uint32_t num) {
    WriteLittleEndian(Slice(bytes, offset, 4), num);
}

void WriteToJava(std::span<uint8_t> bytes, int offset, int32_t num) {
    WriteTo(bytes, offset, num);
    // Reverses just the four bytes written above, so 1 ends as 00 00 00 01.
    std::ranges::reverse(Slice(bytes, offset, 4));
}

int32_t ReadToJava(std::span<const uint8_t> bytes, int offset) {
    // Gathered unsigned and cast at the end, so FF FF FF FE reads as -2.
    uint32_t value = 0;
    for (const uint8_t byte : Slice(bytes, offset, 4))
        value = value << 8 | byte;
    return static_cast<int32_t>(value);
}

} // namespace startup::ByteUtils
