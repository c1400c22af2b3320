// A loopback server's handler that passes a request on to another server, such as a local `vorlek-server`, and its
// answer back: what the endurance tests' hostile servers do with everything they are not hostile about.
#pragma once

#include "base/Text.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Peer.h"

#include <chrono>
#include <optional>
#include <system_error>

namespace tests {

// The request sent on to the server at that port, and its answer, or 502 or 504 as a gateway gives where the server
// ends the connection or does not answer within 10 s. Where nobody listens there, the client's connection is closed
// without a word, as a refused one ends.
inline LoopbackServer::Reply Forward(unsigned short port, const engine::HttpRequest& request) {
    std::string bytes = request.method + " " + request.url + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const auto& [name, value] : request.headers)
        if (const std::string lower = base::ToLower(name);
            lower != "host" && lower != "connection" && lower != "content-length" && lower != "transfer-encoding")
            bytes += name + ": " + value + "\r\n";
    bytes += "Content-Length: " + std::to_string(request.body.size()) + "\r\n\r\n" + request.body;
    std::optional<Peer> peer;
    try {
        peer.emplace(port);
    } catch (const std::system_error&) {
        return {.fault = LoopbackServer::Fault::CloseSilently};
    }
    if (!peer->Send(bytes)) return {502};
    const std::optional<Peer::Answer> answer = peer->Read(std::chrono::milliseconds(10'000));
    return answer ? LoopbackServer::Reply{answer->status, answer->body} : LoopbackServer::Reply{504};
}

} // namespace tests
