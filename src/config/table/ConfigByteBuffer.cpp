/*
 * Converts between table bytes and values, with a cursor for reading and an appending writer that
 * mirrors it. The reads all go through Take, which checks the bounds and then advances, so values
 * must be read in the order they were written. Sizes and text lengths use the same variable-length
 * form as integers.
 */
#include "config/table/ConfigByteBuffer.h"

#include "base/Text.h"
#include "config/table/ConfigErrors.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace config {

ConfigByteBuffer ConfigByteBuffer::Over(std::string_view bytes) {
    ConfigByteBuffer buffer;
    // Bytes() takes a null data pointer to mean that the buffer owns its bytes, so a null view is
    // swapped for an empty one that is not null.
    buffer.m_view = bytes.data() ? bytes : std::string_view("");
    return buffer;
}

std::string_view ConfigByteBuffer::Take(std::size_t count) {
    if (count > Remaining())
        throw ConfigReadException("the file ends inside the value at byte " + std::to_string(m_position));
    // The position moves only after the check, so it never passes the end and the subtraction in
    // Remaining() cannot wrap.
    m_position += count;
    return Bytes().substr(m_position - count, count);
}

// The leading ones of the first byte count the bytes that follow it.
int ConfigByteBuffer::ReadInt() {
    const auto first = static_cast<std::uint8_t>(Take(1)[0]);
    if (first < 0x80) return first;
    const int following = std::min(std::countl_one(first), 4);
    // With four following bytes the first adds nothing, as they fill all 32 bits. Otherwise its
    // low bits lead: 81 2C has one following byte, and 1 << 8 | 0x2C gives 300.
    std::uint32_t value = following == 4 ? 0 : first & (0x7Fu >> following);
    for (const char byte : Take(static_cast<std::size_t>(following)))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return static_cast<int>(value);
}

float ConfigByteBuffer::ReadFloat() {
    std::uint32_t bits = 0;
    // Each byte enters at the top and later ones push it down, so the first ends lowest whatever
    // the host's byte order: 00 00 80 3F reads as 1.0.
    for (const char byte : Take(4))
        bits = bits >> 8 | std::uint32_t{static_cast<std::uint8_t>(byte)} << 24;
    return std::bit_cast<float>(bits);
}

bool ConfigByteBuffer::ReadBool() {
    return Take(1)[0] != 0;
}

std::string ConfigByteBuffer::ReadString(std::string_view column) {
    const int length = ReadSize();
    if (length <= 0) return {};
    if (length > kLongestText)
        throw ConfigReadException(fmt::format("{} has {} bytes, more than the {} that a text may have",
                                              column.empty() ? "a text" : fmt::format("the text in {}", column), length,
                                              kLongestText));
    std::string text(Take(static_cast<std::size_t>(length)));
    base::MendUtf8(text);
    return text;
}

void ConfigByteWriter::WriteInt(int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    int following = 0;
    // Each further byte adds seven bits of room: 127 needs none, 128 needs one, and a negative
    // value needs all four.
    while (following < 4 && bits >> (7 * (following + 1)) != 0)
        ++following;
    const std::uint32_t prefix = 0xFF00u >> following;
    // The shift would be by 32 with four following bytes, which is undefined, so the prefix then
    // stands alone.
    m_bytes += static_cast<char>(following == 4 ? prefix : prefix | bits >> (8 * following));
    while (following-- > 0)
        m_bytes += static_cast<char>(bits >> (8 * following));
}

void ConfigByteWriter::WriteFloat(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        m_bytes += static_cast<char>(bits >> shift);
}

void ConfigByteWriter::WriteBool(bool value) {
    m_bytes += static_cast<char>(value);
}

void ConfigByteWriter::WriteString(std::string_view text) {
    WriteSize(text.size());
    m_bytes += text;
}

} // namespace config
