#include "tests/support/Bombs.h"

#include <zlib.h>
#include <zstd.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tests {

std::string CompressedZeros(std::int64_t length) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit failed");
    std::vector<unsigned char> zeros(1 << 20), out(1 << 16);
    std::string result;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const std::int64_t piece = std::min<std::int64_t>(length, std::ssize(zeros));
        length -= piece;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(piece);
        const int flush = length == 0 ? Z_FINISH : Z_NO_FLUSH;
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
    ZSTD_CCtx_setPledgedSrcSize(context.get(), static_cast<unsigned long long>(length));
    const std::vector<char> bytes(1 << 20, byte);
    std::vector<char> out(ZSTD_CStreamOutSize());
    std::string result;
    for (bool last = false; !last;) {
        const std::int64_t piece = std::min<std::int64_t>(length, std::ssize(bytes));
        length -= piece;
        last = length == 0;
        ZSTD_inBuffer in{bytes.data(), static_cast<std::size_t>(piece), 0};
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

std::int64_t PeakResident() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
    return 0;
}

void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace tests
