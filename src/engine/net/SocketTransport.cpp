// The transport over real sockets: HTTP through libcurl, WebSockets through WebSocketLink, whose Beast stays behind it.
#include "engine/net/Authorities.h"
#include "engine/net/CurlClient.h"
#include "engine/net/Url.h"
#include "engine/net/WebSocketLink.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/websocket/error.hpp>
#include <ifaddrs.h>
#include <net/if.h>

namespace engine {
namespace {

namespace asio = boost::asio;
using enum SocketChannel::Signal;

// How long a client that quits waits for its servers to answer its sockets' closing, at most.
constexpr std::chrono::milliseconds kLeavingTime{1000};
// The most socket work that one frame's poll does, in time and in completions: a server that sends as fast as the
// socket takes it keeps completions ready, and what is left over waits for the next frame.
constexpr std::chrono::microseconds kPollTime{4000};
constexpr int kPollCompletions = 4096;

// One channel's connection: carries out what its WebSocket asks for and reports what happens.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(std::shared_ptr<SocketChannel> channel, const Url& url, asio::io_context& io, asio::ssl::context* tls)
        : m_channel(std::move(channel)), m_link(io, url, tls) {}

    // Defined before its callers, which need its type. A completion handler that keeps the session alive, ends it on an
    // error and otherwise goes on with `next`.
    auto Then(auto next) {
        return [this, self = shared_from_this(), next](const boost::system::error_code& error, auto&&... results) {
            if (m_over) return;
            if (!error)
                next(std::forward<decltype(results)>(results)...);
            else if (error == boost::beast::websocket::error::closed || m_channel->closeWanted)
                End({Closed});
            else
                End({Failed, m_link.Explain(error)});
        };
    }

    void Start() {
        m_link.Open(Then([this] {
            m_open = true;
            m_channel->Add(Opened);
            Read();
        }));
    }

    // Acts on what the WebSocket has asked for since the last call. Returns false once the connection is over.
    bool Pump() {
        if (m_over) return false;
        if (m_held && !m_channel->IsFull() && !m_channel->closeWanted) {
            m_held = false;
            Read();
        }
        if (m_busy) return true;
        if (m_open && !m_channel->outgoing.empty())
            Write();
        else if (m_open && m_channel->closeWanted) {
            m_busy = true;
            m_link.Close(m_leaving, Then([this] { End({Closed}); }));
        } else if (m_channel->closeWanted)
            End({Closed});
        return !m_over;
    }

    // The client is going away: what has been sent still goes, then the connection closes saying so, unless its
    // closing handshake is under way already.
    void Leave() {
        m_leaving = true;
        m_channel->closeWanted = true;
    }

private:
    // Not while what was read already is more than the WebSocket has taken: the socket's buffers fill, and TCP slows
    // the server down. Pump reads again once the WebSocket has taken some.
    void Read() {
        if (m_channel->IsFull()) {
            m_held = true;
            return;
        }
        m_link.Read(Then([this](std::string message) {
            m_channel->Add(Message, std::move(message));
            Read();
        }));
    }

    void Write() {
        m_busy = true;
        m_sending = std::move(m_channel->outgoing.front());
        m_channel->outgoing.pop_front();
        m_link.Write(m_sending, Then([this] {
                         m_busy = false;
                         Pump();
                     }));
    }

    void End(SocketChannel::Report report) {
        m_over = true;
        m_channel->Add(report.signal, std::move(report.text));
        m_link.Stop();
    }

    std::shared_ptr<SocketChannel> m_channel;
    WebSocketLink m_link;
    std::string m_sending;
    bool m_open = false;
    bool m_held = false; // Not reading, until the WebSocket takes what waits.
    bool m_busy = false; // A write or the closing handshake is under way.
    bool m_leaving = false;
    bool m_over = false;
};

class SocketTransport : public Transport {
public:
    explicit SocketTransport(std::string trustedCertificates)
        : m_trustedCertificates(std::move(trustedCertificates)), m_http(m_trustedCertificates) {}

    // The transport goes with the client, as it quits or restarts. A server should hear that its sockets are going
    // away rather than find them dropped, so each is closed with the WebSocket's handshake, which is given a moment.
    ~SocketTransport() override {
        for (const auto& session : m_sessions)
            session->Leave();
        const auto deadline = std::chrono::steady_clock::now() + kLeavingTime;
        for (;;) {
            std::erase_if(m_sessions, [](const auto& session) { return !session->Pump(); });
            if (m_sessions.empty() || std::chrono::steady_clock::now() >= deadline) break;
            m_io.restart();
            if (m_io.run_one_until(deadline) == 0) break; // The time is up, or nothing is left under way.
        }
    }

    void Start(std::shared_ptr<HttpTransfer> transfer) override { m_http.Start(std::move(transfer)); }

    void Open(std::shared_ptr<SocketChannel> channel) override {
        const Url url = Url::Parse(channel->url).value();
        auto session = std::make_shared<Session>(channel, url, m_io, url.IsSecure() ? &Tls() : nullptr);
        session->Start();
        m_sessions.push_back(std::move(session));
    }

    void Poll() override {
        m_http.Poll();
        std::erase_if(m_sessions, [](const auto& session) { return !session->Pump(); });
        m_io.restart();
        const auto deadline = std::chrono::steady_clock::now() + kPollTime;
        for (int done = 0; done < kPollCompletions && std::chrono::steady_clock::now() < deadline; ++done)
            if (m_io.poll_one() == 0) break;
    }

    // Loopback counts, since that is where the local server is.
    bool IsReachable() const override {
        ifaddrs* interfaces = nullptr;
        if (getifaddrs(&interfaces) != 0) return true;
        bool up = false;
        for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
            up = up || (each->ifa_flags & IFF_UP) != 0;
        freeifaddrs(interfaces);
        return up;
    }

private:
    // Made on first use: reading the system's authorities takes longer than a frame. Those that the environment names
    // are read then, and count for every secure socket after.
    asio::ssl::context& Tls() {
        if (m_tls) return *m_tls;
        m_tls.emplace(asio::ssl::context::tls_client);
        if (m_trustedCertificates.empty())
            TrustSystemAuthorities(SSL_CTX_get_cert_store(m_tls->native_handle()));
        else
            m_tls->add_certificate_authority(asio::buffer(m_trustedCertificates));
        TrustNamedAuthorities(SSL_CTX_get_cert_store(m_tls->native_handle()));
        return *m_tls;
    }

    std::string m_trustedCertificates;
    CurlClient m_http;
    std::optional<asio::ssl::context> m_tls;
    asio::io_context m_io;
    std::vector<std::shared_ptr<Session>> m_sessions;
};

} // namespace

std::unique_ptr<Transport> MakeSocketTransport(std::string trustedCertificates) {
    return std::make_unique<SocketTransport>(std::move(trustedCertificates));
}

} // namespace engine
