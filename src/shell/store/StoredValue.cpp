/*
 * Converts a single text or primitive to a small MS-NRBF stream and back. A stream is a header,
 * one record holding either the text or a boxed primitive, and an end mark. When writing, the
 * variant's index selects the row of kTypes; when reading, the type code in the stream is looked
 * up there to select the alternative. Writer appends to a string, Reader consumes a view from the
 * front, and both sides must agree on the order and width of the fields.
 */
#include "shell/store/StoredValue.h"

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace shell {
namespace {

static_assert(std::endian::native == std::endian::little, "values are copied to and from the stream as they are");

enum Record : std::uint8_t { kHeader = 0, kSystemClassWithMembersAndTypes = 4, kString = 6, kEnd = 11 };
constexpr std::int32_t kRootId = 1;
constexpr std::uint8_t kPrimitiveMember = 0;
constexpr std::string_view kClassPrefix = "System.";
constexpr std::string_view kMemberName = "m_value";

// The name serves as the value file's extension and, after "System.", as the class name in the
// stream. The code is written only for primitives, so the one for String is not used in a stream.
struct TypeInfo {
    std::string_view name;
    std::uint8_t code;
};

// In the order of StoredValue's alternatives.
constexpr std::array<TypeInfo, std::variant_size_v<StoredValue>> kTypes{{{"String", 18},
                                                                         {"Boolean", 1},
                                                                         {"Byte", 2},
                                                                         {"SByte", 10},
                                                                         {"Int16", 7},
                                                                         {"UInt16", 14},
                                                                         {"Int32", 8},
                                                                         {"UInt32", 15},
                                                                         {"Int64", 9},
                                                                         {"UInt64", 16},
                                                                         {"Char", 3},
                                                                         {"Single", 11},
                                                                         {"Double", 6}}};

struct Writer {
    std::string bytes;

    // The argument's type decides how many bytes are written: kHeader takes one through its enum's
    // underlying type, kRootId takes four. Changing a constant's type therefore changes the
    // format.
    template <class T>
    void Put(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // The length goes out seven bits at a time, lowest first, with the high bit set while more
        // follow. A length of 300 becomes 0xAC, 0x02.
        for (; length >= 0x80; length >>= 7)
            Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes += text;
    }
};

void Require(bool condition) {
    if (!condition) throw std::runtime_error("The stored value is damaged.");
}

struct Reader {
    std::string_view rest;

    std::string_view Take(std::size_t count) {
        // This has to come before remove_prefix, whose behaviour is undefined beyond the end of
        // the view.
        Require(count <= rest.size());
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Get() {
        // A bool may not be copied from a raw byte, because values other than 0 and 1 would be
        // undefined behaviour; here any nonzero byte is true.
        if constexpr (std::is_same_v<T, bool>) {
            return Get<std::uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, Take(sizeof value).data(), sizeof value);
            return value;
        }
    }

    std::string_view GetText() {
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Five bytes at most may form a length; a sixth is refused, so the shift stays
            // bounded. The bytes 0xAC, 0x02 give 44 + (2 << 7) = 300, and Take then checks that so
            // many bytes remain.
            Require(shift <= 28);
            const auto byte = Get<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return Take(length);
        }
    }
};

// Tries the rows one after another, from 1 because text has a record of its own. Code 8 stops at
// row 6, Int32, and reads four bytes. The last row does not recurse, so an unknown code fails the
// check below and throws.
template <std::size_t Index = 1>
StoredValue ReadPrimitive(Reader& reader, std::uint8_t code) {
    if constexpr (Index + 1 < kTypes.size()) {
        if (kTypes[Index].code != code) return ReadPrimitive<Index + 1>(reader, code);
    }
    Require(kTypes[Index].code == code);
    return StoredValue(std::in_place_index<Index>, reader.Get<std::variant_alternative_t<Index, StoredValue>>());
}

StoredValue ReadBoxedPrimitive(Reader& reader) {
    // Only the prefix is checked, since the code further on decides the type.
    Require(reader.GetText().starts_with(kClassPrefix));
    Require(reader.Get<std::int32_t>() == 1);
    Require(reader.GetText() == kMemberName);
    Require(reader.Get<std::uint8_t>() == kPrimitiveMember);
    return ReadPrimitive(reader, reader.Get<std::uint8_t>());
}

} // namespace

std::string_view StoredTypeName(const StoredValue& value) {
    return kTypes[value.index()].name;
}

// The text "abc" takes 27 bytes: 17 for the header, one for the record kind, four for the id, one
// for the length, three letters and the end mark.
std::string EncodeStoredValue(const StoredValue& value) {
    Writer out;
    out.Put(kHeader);
    for (std::int32_t field : {kRootId, -1, 1, 0}) // root, no header block, version 1.0
        out.Put(field);

    const TypeInfo& type = kTypes[value.index()];
    std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::string>) {
                out.Put(kString);
                out.Put(kRootId);
                out.PutText(held);
            } else {
                out.Put(kSystemClassWithMembersAndTypes);
                out.Put(kRootId);
                out.PutText(std::string(kClassPrefix).append(type.name));
                out.Put<std::int32_t>(1);
                out.PutText(kMemberName);
                out.Put(kPrimitiveMember);
                out.Put(type.code);
                out.Put(held);
            }
        },
        value);
    out.Put(kEnd);
    // Returning a member would copy it without the explicit move.
    return std::move(out.bytes);
}

StoredValue DecodeStoredValue(std::string_view bytes) {
    Reader reader{bytes};
    Require(reader.Get<std::uint8_t>() == kHeader);
    // The header's four integers are skipped unchecked, as is the record's id below.
    reader.Take(4 * sizeof(std::int32_t));

    const auto record = reader.Get<std::uint8_t>();
    Require(record == kString || record == kSystemClassWithMembersAndTypes);
    reader.Take(sizeof kRootId);
    StoredValue value = record == kString ? std::string(reader.GetText()) : ReadBoxedPrimitive(reader);
    Require(reader.Get<std::uint8_t>() == kEnd);
    return value;
}

} // namespace shell
