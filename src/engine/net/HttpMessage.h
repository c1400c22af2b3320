// An HTTP request and its outcome, as plain values.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Names and values in the order they are sent: headers, form fields, query parameters.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// The value of the first header of that name, in any letter case.
std::optional<std::string> FindHeader(const HttpFields& headers, std::string_view name);

// What an answer may hold unless its request says otherwise: far more than any game reply or version file, and little
// enough that a server which never stops sending costs next to nothing.
inline constexpr std::int64_t kSmallAnswerBytes = std::int64_t{4} << 20;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpFields headers = {};
    std::string body = {};
    // The request fails once nothing has moved for this long.
    int timeoutSeconds = 30;
    // It also fails once `timeoutSeconds` have passed in all, however slowly its answer still comes in: somebody waits
    // on a small answer. Cleared for a download of a file that may be large, so that a slow line never cuts it short.
    bool hasDeadline = true;
    // A longer body fails the request, as soon as its length says so or its bytes go past it; 0 allows no byte at all.
    std::int64_t maxBodyBytes = kSmallAnswerBytes;
    // "file://" addresses are refused unless this is set. Never set it for an address that came from a server.
    bool allowLocalFile = false;
    // Where given, the body is handed to it in pieces as they come rather than kept in the response, so that a large
    // download can go to a file without being held; false from it fails the request. It is called as the transport is
    // polled.
    std::function<bool(std::string_view)> onBody = {};
};

enum class HttpResult {
    Success,
    ConnectionError, // No complete answer, or the address was refused.
    ProtocolError,   // An answer whose status is not 2xx. Redirects count: they are never followed.
};

struct HttpResponse {
    int status = 200; // 0 without an answer.
    std::string body = {};
    HttpFields headers = {};
    HttpResult result = HttpResult::Success;
    std::string error = {};      // For a protocol error the status line: "HTTP/1.1 404 Not Found".
    std::int64_t bodyLength = 0; // What has come of the body, kept or handed on.

    bool Ok() const { return result == HttpResult::Success; }
};

} // namespace engine
