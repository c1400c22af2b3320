#include "framework/resource/Archive.h"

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

std::string_view Take(std::string_view& in, size_t length) {
    if (length > in.size()) throw std::runtime_error("The archive is cut short.");
    const std::string_view taken = in.substr(0, length);
    in.remove_prefix(length);
    return taken;
}

size_t TakeNumber(std::string_view& in) {
    return boost::endian::load_little_u32(reinterpret_cast<const unsigned char*>(Take(in, 4).data()));
}

} // namespace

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
        const std::string_view name = Take(bytes, TakeNumber(bytes));
        files.emplace(name, Take(bytes, TakeNumber(bytes)));
    }
    return files;
}

} // namespace framework
