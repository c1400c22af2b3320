/*
 * Takes addresses apart with libcurl's parser and decides which may be used. RefusalOf parses an
 * address, then accepts the secure form of the given scheme for any host and the plain form for
 * loopback only; nullopt means accepted. EncodeQuery builds the query text for an address.
 */
#include "engine/net/Url.h"

#include "base/Text.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace engine {

std::optional<Url> Url::Parse(const std::string& text) {
    // The parser that later makes the connection reads the address here too: two parsers could disagree on the host.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    // The flag lets schemes that libcurl does not support through, so that RefusalOf can name them
    // in its message.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* value = nullptr;
        // A part that the address lacks gives an empty string, not a failure.
        std::string result = curl_url_get(handle.get(), which, &value, 0) == CURLUE_OK ? value : "";
        curl_free(value);
        return result;
    };

    Url url{base::ToLower(part(CURLUPART_SCHEME)), base::ToLower(part(CURLUPART_HOST)), part(CURLUPART_PORT),
            part(CURLUPART_PATH)};
    if (url.port.empty()) url.port = url.IsSecure() ? "443" : "80";
    // The path /x with the query b=1 gives the target /x?b=1.
    if (const std::string query = part(CURLUPART_QUERY); !query.empty()) url.target += "?" + query;
    return url;
}

bool Url::IsLoopback() const {
    in_addr address{};
    // The shift leaves the first octet, so every IPv4 address that starts with 127 counts. Names
    // are not resolved: only the literal localhost is accepted, which Parse has already put in
    // lower case.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::optional<std::string> RefusalOf(const std::string& address, std::string_view plainScheme) {
    const std::optional<Url> url = Url::Parse(address);
    if (!url) return "Malformed URL";
    if (url->scheme == fmt::format("{}s", plainScheme)) return std::nullopt;
    if (url->scheme != plainScheme) return fmt::format("Unsupported protocol '{}'", url->scheme);
    if (!url->IsLoopback()) return fmt::format("Insecure connection to '{}' not allowed", url->host);
    return std::nullopt;
}

std::string EncodeQuery(const HttpFields& fields) {
    std::string query;
    // Each field adds at least its "=", so `query` is empty only before the first: a=1 and b=2
    // give a=1&b=2.
    for (const auto& [name, value] : fields)
        query +=
            fmt::format("{}{}={}", query.empty() ? "" : "&", base::PercentEncode(name), base::PercentEncode(value));
    return query;
}

} // namespace engine
