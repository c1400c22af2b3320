// A loopback connection without TLS.
#include "tests/support/loopback/StreamOver.h"

namespace tests::loopback {
namespace {

using boost::asio::ip::tcp;

class PlainStream final : public StreamOver<tcp::socket> {
public:
    using StreamOver::StreamOver;

    // There is nothing to negotiate, so `done` runs with success before this returns: a caller
    // must be ready for its callback inside the call.
    void Handshake(Done done) override { std::move(done)(boost::system::error_code()); }
};

} // namespace

std::unique_ptr<Stream> Stream::Plain(tcp::socket socket) {
    return std::make_unique<PlainStream>(std::move(socket));
}

} // namespace tests::loopback
