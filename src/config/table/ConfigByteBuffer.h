// The read cursor over the bytes of one table file, and its mirror image for the pack tool. A buffer is made by
// the loader, consumed by one table constructor and dropped. docs/tables.md describes the encoding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace config {

// Every read throws ConfigReadException when its value runs past the end.
class ConfigByteBuffer {
public:
    // The most bytes a text may have: some nine times the content's longest, a help text of 216, so that its
    // translation into a script of three bytes a character fits too.
    static constexpr int kLongestText = 2048;

    ConfigByteBuffer() = default;
    explicit ConfigByteBuffer(std::string bytes) : m_bytes(std::move(bytes)) {}
    // Reads bytes that the caller keeps for as long as the buffer is read, without a copy.
    static ConfigByteBuffer Over(std::string_view bytes);

    int ReadInt();
    int ReadSize() { return ReadInt(); }
    float ReadFloat();
    bool ReadBool();
    // Throws past kLongestText bytes, naming `column` where it is given. Malformed UTF-8 becomes U+FFFD.
    std::string ReadString(std::string_view column = {});
    std::size_t Remaining() const { return Bytes().size() - m_position; }

private:
    std::string_view Bytes() const { return m_view.data() ? m_view : std::string_view(m_bytes); }
    std::string_view Take(std::size_t count);

    std::string m_bytes;
    std::string_view m_view; // the bytes, where the buffer does not own them
    std::size_t m_position = 0;
};

class ConfigByteWriter {
public:
    void WriteInt(int value);
    void WriteSize(std::size_t size) { WriteInt(static_cast<int>(size)); }
    void WriteFloat(float value);
    void WriteBool(bool value);
    void WriteString(std::string_view text);
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace config
