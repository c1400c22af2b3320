// One text or primitive in the published MS-NRBF binary format, which is what each file of the local store holds. Only
// those two shapes of stream are understood; no other record is ever followed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace shell {

using StoredValue = std::variant<std::string, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t,
                                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, char, float, double>;

// "String", "Boolean", "Int32" and so on.
std::string_view StoredTypeName(const StoredValue& value);

std::string EncodeStoredValue(const StoredValue& value);
// Throws std::runtime_error on anything but one complete value.
StoredValue DecodeStoredValue(std::string_view bytes);

} // namespace shell
