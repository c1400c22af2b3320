/*
 * Keeps the bookkeeping that transports share: how a transfer ends, how its body is counted, and
 * how a channel's reports queue up. Add, Take and Clear change `heldBytes` together with
 * `reports`, since IsFull relies on both.
 */
#include "engine/net/Transport.h"

#include <boost/beast/http/status.hpp>
#include <fmt/format.h>

namespace engine {

void HttpTransfer::Finish() {
    done = true;
    // Integer division keeps the hundreds: 204 gives 2 and passes, 301 gives 3 and becomes an
    // error.
    if (response.status / 100 == 2) return;
    namespace http = boost::beast::http;
    response.result = HttpResult::ProtocolError;
    response.error = fmt::format("HTTP/1.1 {} {}", response.status,
                                 std::string(http::obsolete_reason(http::int_to_status(response.status))));
}

void HttpTransfer::Fail(std::string error) {
    done = true;
    // Replaces the whole response, so a partly received body, its headers and its count are gone.
    response = {.status = 0, .result = HttpResult::ConnectionError, .error = std::move(error)};
}

bool HttpTransfer::Receive(std::string_view bytes) {
    response.bodyLength += std::ssize(bytes);
    if (request.onBody) return request.onBody(bytes);
    response.body.append(bytes);
    return true;
}

void SocketChannel::Add(Signal signal, std::string text) {
    // Counted before the move below, which may leave `text` empty.
    heldBytes += text.size();
    reports.push_back({signal, std::move(text)});
}

std::optional<SocketChannel::Report> SocketChannel::Take() {
    if (reports.empty()) return std::nullopt;
    Report report = std::move(reports.front());
    reports.pop_front();
    heldBytes -= report.text.size();
    return report;
}

void SocketChannel::Clear() {
    reports.clear();
    heldBytes = 0;
}

} // namespace engine
