// What carries requests and socket frames: real sockets in the game, a function call when the server is in the same
// process. Network owns one Transport and polls it once a frame; addresses have been vetted before they get here.
#pragma once

#include "engine/net/HttpMessage.h"

#include <deque>
#include <memory>
#include <optional>

namespace engine {

// One request on its way, shared by the asker and the transport.
struct HttpTransfer {
    HttpRequest request;
    HttpResponse response = {}; // The body grows as it arrives.
    bool done = false;
    bool aborted = false; // Set by the asker, who no longer wants it.

    // For transports: ends the transfer with the answer now in `response`, or without one.
    void Finish();
    void Fail(std::string error);
    // For transports: adds a piece of the body, or hands it on. False if the request's `onBody` refuses it.
    bool Receive(std::string_view bytes);
};

// One WebSocket connection as two queues, shared by its WebSocket and the transport. What the socket has read waits
// in `reports` until its WebSocket takes it, and the transport reads no further while that is Full: TCP then slows the
// server down, and nothing that was read is lost. A server in the same process is not slowed, and may fill it past.
struct SocketChannel {
    enum class Signal {
        Opened,
        Message,
        Closed,
        Failed,
    };
    struct Report {
        Signal signal;
        std::string text = {}; // The message or the error.
    };

    explicit SocketChannel(std::string address) : url(std::move(address)) {}

    // Enough for several frames of what a WebSocket delivers in one.
    static constexpr std::size_t kHeldMessages = 2048;
    static constexpr std::size_t kHeldBytes = 1 << 20;

    std::string url;
    std::deque<std::string> outgoing = {};
    bool closeWanted = false;

    // Closed or Failed is the last.
    void Add(Signal signal, std::string text = {});
    std::optional<Report> Take();
    void Clear();
    bool IsEmpty() const { return reports.empty(); }
    bool IsFull() const { return reports.size() >= kHeldMessages || heldBytes >= kHeldBytes; }
    std::size_t Held() const { return reports.size(); }

private:
    std::deque<Report> reports = {};
    std::size_t heldBytes = 0;
};

class Transport {
public:
    virtual ~Transport() = default;

    // Neither reports anything before the next Poll.
    virtual void Start(std::shared_ptr<HttpTransfer> transfer) = 0;
    virtual void Open(std::shared_ptr<SocketChannel> channel) = 0;

    // Moves whatever can move without waiting.
    virtual void Poll() = 0;
    // Whether the device has a network at all.
    virtual bool IsReachable() const { return true; }
};

// Real sockets. Certificates are always verified, host names included: against the system's authorities, or against
// `trustedCertificates` (PEM) when that is given, and in either case against those that SSL_CERT_FILE and SSL_CERT_DIR
// name (see Authorities.h).
std::unique_ptr<Transport> MakeSocketTransport(std::string trustedCertificates = {});

} // namespace engine
