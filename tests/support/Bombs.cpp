/*
 * Builds oversized or misleading inputs as strings in memory, and reads the process's peak
 * resident size from /proc. The two compressors feed one buffer in again and again, so that only
 * the compressed result grows with the length asked for. ClearPng wraps CompressedZeros in PNG
 * chunks, and BehindAStuffedZero takes a finished JPEG and puts other segments in front of its
 * contents. To measure something, call ResetPeakResident before the work and PeakResident after
 * it.
 */
#include "tests/support/Bombs.h"

#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

// After <cstdio>, which it needs first.
#include <jpeglib.h>

namespace tests {

std::string Wav(int rate, int channels, int bits, int frames) {
    std::string wav;
    // Appends the low `bytes` bytes of the value, lowest first, as RIFF stores numbers: put(16, 4)
    // gives 10 00 00 00.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav += static_cast<char>(value >> (8 * i));
    };
    // Two channels of 16 bits make frames of 4 bytes, so 100 frames take 400. The products are
    // ints, so the data has to stay below 2 GiB.
    const int frameBytes = channels * bits / 8, dataBytes = frames * frameBytes;
    wav += "RIFF";
    // The RIFF size counts all that follows it: 36 bytes of headers, then the samples.
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * frameBytes, 4);
    put(frameBytes, 2);
    put(bits, 2);
    wav += "data";
    put(dataBytes, 4);
    // Eight-bit samples are unsigned, so their silence is the midpoint, 0x80; wider ones are
    // signed and rest at 0.
    return wav + std::string(dataBytes, bits == 8 ? '\x80' : '\0');
}

std::string NestedElements(int depth, std::string_view tag) {
    std::string xml;
    for (int level = 0; level < depth; ++level)
        xml += "<" + std::string(tag) + ">";
    for (int level = 0; level < depth; ++level)
        xml += "</" + std::string(tag) + ">";
    return xml;
}

std::string CompressedZeros(std::int64_t length) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit failed");
    std::vector<unsigned char> zeros(1 << 20), out(1 << 16);
    std::string result;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // 2.5 MiB go in as pieces of 1, 1 and 0.5 MiB, and only the last, which brings the length
        // to 0, asks for Z_FINISH. A length of 0 still makes one empty piece, and so a whole
        // stream.
        const std::int64_t piece = std::min<std::int64_t>(length, std::ssize(zeros));
        length -= piece;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(piece);
        const int flush = length == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer may mean that deflate has more to give, so it is called again until
        // it leaves room or, when finishing, until it reports the end, which also stops the outer
        // loop.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            status = deflate(&stream, flush);
            result.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    }
    deflateEnd(&stream);
    return result;
}

std::string PackedBytes(std::int64_t length, char byte) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    // Has to come before the first compression call, as the frame's header, which carries the
    // size, is written from then on. zstd reports an error if the bytes given come to another
    // number.
    ZSTD_CCtx_setPledgedSrcSize(context.get(), static_cast<unsigned long long>(length));
    const std::vector<char> bytes(1 << 20, byte);
    std::vector<char> out(ZSTD_CStreamOutSize());
    std::string result;
    for (bool last = false; !last;) {
        const std::int64_t piece = std::min<std::int64_t>(length, std::ssize(bytes));
        length -= piece;
        last = length == 0;
        ZSTD_inBuffer in{bytes.data(), static_cast<std::size_t>(piece), 0};
        // A piece in the middle is done once zstd has read all of it, even if it keeps output
        // back; the last is done when 0 is returned, which means that the frame is complete and
        // flushed.
        for (bool done = false; !done;) {
            ZSTD_outBuffer output{out.data(), out.size(), 0};
            const std::size_t left =
                ZSTD_compressStream2(context.get(), &output, &in, last ? ZSTD_e_end : ZSTD_e_continue);
            if (ZSTD_isError(left)) throw std::runtime_error(ZSTD_getErrorName(left));
            result.append(out.data(), output.pos);
            done = last ? left == 0 : in.pos == in.size;
        }
    }
    return result;
}

namespace {

// Highest byte first, as PNG stores numbers: 258 becomes 00 00 01 02.
std::string Word(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The checksum covers the type and the data, while the length counts the data alone, so an empty
// chunk has length 0 and still a checksum of its type.
std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return Word(static_cast<std::uint32_t>(data.size())) + body + Word(static_cast<std::uint32_t>(crc));
}

} // namespace

std::string ClearPng(int width, int height, std::int64_t zeros) {
    // A row is one filter byte and four bytes for each pixel: 10 x 2 takes 2 * (1 + 40) = 82
    // bytes. Widened before multiplying, so that large sides do not overflow an int.
    const std::int64_t rows = std::int64_t{height} * (1 + std::int64_t{width} * 4);
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           Chunk("IHDR", Word(width) + Word(height) + std::string("\x08\x06\0\0\0", 5)) +
           Chunk("IDAT", CompressedZeros(std::max(rows, zeros))) + Chunk("IEND", "");
}

std::string GreyJpeg(int width, int height, int scans) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr error{};
    jpeg.err = jpeg_std_error(&error);
    jpeg_create_compress(&jpeg);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    // With `out` null, libjpeg allocates the buffer and leaves it to the caller, hence the free
    // once the bytes are copied.
    jpeg_mem_dest(&jpeg, &out, &length);
    jpeg.image_width = static_cast<JDIMENSION>(width);
    jpeg.image_height = static_cast<JDIMENSION>(height);
    jpeg.input_components = 1;
    jpeg.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&jpeg);
    jpeg.optimize_coding = TRUE;
    if (scans > 1) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        // y / 8 * 8 is the first row of the band: at a height of 64, rows 8 to 15 all get 8 * 255
        // / 64 = 31. Bands match the eight rows of a block, which keeps every block flat.
        std::ranges::fill(row, static_cast<unsigned char>(y / 8 * 8 * 255 / height));
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(out), length);
    jpeg_destroy_compress(&jpeg);
    std::free(out);

    // The shortest scan, given again before the end: one whose blocks are all empty, as every block is flat.
    std::string scan;
    for (std::size_t at = bytes.find("\xFF\xDA"); at != std::string::npos;) {
        std::size_t next = at + 2;
        // A scan runs to the next real marker. FF 00 is a stuffed data byte and FF D0 to FF D7 are
        // restarts inside the scan, so both are stepped over.
        while ((next = bytes.find('\xFF', next)) != std::string::npos && next + 1 < bytes.size() &&
               (bytes[next + 1] == 0 || (static_cast<unsigned char>(bytes[next + 1]) & 0xF8) == 0xD0))
            next += 2;
        if (scan.empty() || next - at < scan.size()) scan = bytes.substr(at, next - at);
        at = bytes.find("\xFF\xDA", next);
    }
    // The copies go in before the two bytes of the end marker, as a decoder stops there.
    const std::size_t end = bytes.size() - 2;
    std::string more;
    // Ten scans take four copies on top of the encoder's six; six or fewer take none.
    for (int given = 6; given < scans; ++given)
        more += scan;
    return bytes.insert(end, more);
}

std::string BehindAStuffedZero(const std::string& jpeg) {
    // The start of a frame of 16 x 16 in three channels, inside a segment of the application's that the decoder skips.
    const std::string decoy("\xFF\xC0\0\x11\x08\0\x10\0\x10\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 19);
    // The segment's length counts its own two bytes and the decoy: 2 + 19 = 21, which fits the one
    // low byte written here.
    const std::string skipped = std::string("\xFF\xE1\0", 3) + static_cast<char>(2 + decoy.size()) + decoy;
    // The zero's "length" reaches from its own first byte to the decoy.
    return std::string("\xFF\xD8\xFF\x00\x00\x06", 6) + skipped + jpeg.substr(2);
}

std::int64_t PeakResident() {
    std::ifstream status("/proc/self/status");
    // stoll skips the blanks before the number and stops at the unit, which is 1024 bytes. Without
    // such a line the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
    return 0;
}

void ResetPeakResident() {
    // The kernel takes a 5 here as the order to reset the mark that VmHWM shows. The temporary
    // stream is flushed and closed at the end of the statement, so the reset is done on return.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace tests
