// Reading and building addresses, and the rule for which of them may be contacted.
#pragma once

#include "engine/net/HttpMessage.h"

namespace engine {

struct Url {
    std::string scheme; // In lower case.
    std::string host;   // An IPv6 address keeps its brackets.
    std::string port;   // The scheme's default when the address names none.
    std::string target; // Path and query.

    static std::optional<Url> Parse(const std::string& text);

    bool IsSecure() const { return scheme == "https" || scheme == "wss"; }
    // Decided by the text alone, so that no name server has a say in it.
    bool IsLoopback() const;
};

// Why `address` may not be contacted, or nothing if it may. `plainScheme` is "http" or "ws"; it is accepted for
// loopback only, its secure form everywhere.
std::optional<std::string> RefusalOf(const std::string& address, std::string_view plainScheme);

// "a=1&b=2", with names and values percent-encoded.
std::string EncodeQuery(const HttpFields& fields);

} // namespace engine
