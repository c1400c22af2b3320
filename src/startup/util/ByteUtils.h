// Hex text, text decoding and fixed-width integers in byte arrays. A range outside the array throws.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace startup::ByteUtils {

std::string ToHex(uint8_t b);
// The format is a number style of base::Format.
std::string ToHex(std::span<const uint8_t> bytes, std::string_view format = "X2");
std::string ToHex(std::span<const uint8_t> bytes, int offset, int count);

// The default text encoding is UTF-8 too. Invalid sequences become U+FFFD.
std::string ToStr(std::span<const uint8_t> bytes);
std::string ToStr(std::span<const uint8_t> bytes, int index, int count);
std::string Utf8ToStr(std::span<const uint8_t> bytes);
std::string Utf8ToStr(std::span<const uint8_t> bytes, int index, int count);

// Little-endian.
void WriteTo(std::span<uint8_t> bytes, int offset, uint8_t num);
void WriteTo(std::span<uint8_t> bytes, int offset, int16_t num);
void WriteTo(std::span<uint8_t> bytes, int offset, uint16_t num);
void WriteTo(std::span<uint8_t> bytes, int offset, int32_t num);
void WriteTo(std::span<uint8_t> bytes, int offset, uint32_t num);

// Big-endian.
void WriteToJava(std::span<uint8_t> bytes, int offset, int32_t num);
int32_t ReadToJava(std::span<const uint8_t> bytes, int offset);

} // namespace startup::ByteUtils
