/*
 * Writes the archive format and reads it back in two ways. For bytes in memory, Take cuts pieces
 * off the front of a view until the count is used up. For a mapped file, HeadReader copies the
 * heads out through a small window and only works out where the contents lie. Both check each
 * length against what is left before using it.
 */
#include "framework/resource/Archive.h"

#include "base/MappedFile.h"

#include <algorithm>
#include <boost/endian/conversion.hpp>
#include <stdexcept>

namespace framework {
namespace {

constexpr std::string_view kMagic = "VPAK";

void PutNumber(std::string& out, size_t number) {
    unsigned char bytes[4];
    boost::endian::store_little_u32(bytes, static_cast<std::uint32_t>(number));
    out.append(std::begin(bytes), std::end(bytes));
}

// Shortens the caller's view by what it returns, so successive calls walk through the bytes.
std::string_view Take(std::string_view& in, size_t length) {
    if (length > in.size()) throw std::runtime_error("The archive is cut short.");
    const std::string_view taken = in.substr(0, length);
    in.remove_prefix(length);
    return taken;
}

size_t ReadNumber(std::string_view four) {
    return boost::endian::load_little_u32(reinterpret_cast<const unsigned char*>(four.data()));
}

size_t TakeNumber(std::string_view& in) {
    return ReadNumber(Take(in, 4));
}

// Reads a mapped file's bytes from the file, a window at a time, without touching the mapping.
class HeadReader {
public:
    explicit HeadReader(const base::MappedFile& file) : m_file(file), m_bytes(file.Bytes()) {}

    std::string_view Take(size_t length) {
        // m_at never passes the end, so the subtraction cannot wrap, whereas adding a huge length
        // to m_at might.
        if (length > m_bytes.size() - m_at) throw std::runtime_error("The archive is cut short.");
        // Refills unless the whole piece lies in the window: with 4096 bytes read from 0, asking
        // for 8 at 4090 would end at 4098, so a new window starts at 4090. A piece longer than
        // kWindow gets a window of its own length.
        if (m_at < m_windowAt || m_at + length > m_windowAt + m_window.size()) {
            m_windowAt = m_at;
            m_file.CopyInto(m_bytes.substr(m_at, std::max(length, kWindow)), m_window);
        }
        // Points into the window, so it is good only until the next Take or TakeNumber.
        const std::string_view taken = std::string_view(m_window).substr(m_at - m_windowAt, length);
        m_at += length;
        return taken;
    }
    size_t TakeNumber() { return ReadNumber(Take(4)); }
    // The bytes that follow, as they lie in the mapping, which is not read.
    std::string_view Skip(size_t length) {
        if (length > m_bytes.size() - m_at) throw std::runtime_error("The archive is cut short.");
        const std::string_view skipped = m_bytes.substr(m_at, length);
        m_at += length;
        return skipped;
    }

private:
    // Heads of small files lie close together, so that one read finds several.
    static constexpr size_t kWindow = 4096;

    const base::MappedFile& m_file;
    std::string_view m_bytes;
    size_t m_at = 0;
    std::string m_window;
    size_t m_windowAt = 0;
};

} // namespace

// One file "a" holding "xy" takes 19 bytes: 4 for the mark, 4 for the count, 4 + 1 for the name
// and 4 + 2 for the contents. The map's order makes equal archives equal byte for byte.
std::string WriteArchive(const Archive& files) {
    std::string out(kMagic);
    PutNumber(out, files.size());
    for (const auto& [name, bytes] : files) {
        PutNumber(out, name.size());
        out += name;
        PutNumber(out, bytes.size());
        out += bytes;
    }
    return out;
}

Archive ReadArchive(std::string_view bytes) {
    const ArchiveView files = ViewArchive(bytes);
    return {files.begin(), files.end()};
}

ArchiveView ViewArchive(std::string_view bytes) {
    if (Take(bytes, kMagic.size()) != kMagic) throw std::runtime_error("This is not an archive.");
    ArchiveView files;
    for (size_t count = TakeNumber(bytes); count > 0; --count) {
        // `bytes` is passed by reference, so the length has been cut off before the outer Take
        // looks at what is left.
        const std::string_view name = Take(bytes, TakeNumber(bytes));
        files.emplace(name, Take(bytes, TakeNumber(bytes)));
    }
    return files;
}

MappedArchive ViewArchive(const base::MappedFile& file) {
    HeadReader in(file);
    if (in.Take(kMagic.size()) != kMagic) throw std::runtime_error("This is not an archive.");
    MappedArchive files;
    for (size_t count = in.TakeNumber(); count > 0; --count) {
        // Copied at once, because reading the next length may refill the window that the name lies
        // in.
        std::string name(in.Take(in.TakeNumber()));
        files.emplace(std::move(name), in.Skip(in.TakeNumber()));
    }
    return files;
}

} // namespace framework
