// The transport over real sockets: HTTP through libcurl, WebSockets through WebSocketLink, whose Beast stays behind it.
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
                End({Failed, error.message()});
        };
    }

    void Start() {
        m_link.Open(Then([this] {
            m_open = true;
            m_channel->reports.push_back({Opened});
            Read();
        }));
    }

    // Acts on what the WebSocket has asked for since the last call. Returns false once the connection is over.
    bool Pump() {
        if (m_over || m_busy) return !m_over;
        if (m_open && !m_channel->outgoing.empty())
            Write();
        else if (m_open && m_channel->closeWanted) {
            m_busy = true;
            m_link.Close(Then([this] { End({Closed}); }));
        } else if (m_channel->closeWanted)
            End({Closed});
        return !m_over;
    }

private:
    void Read() {
        m_link.Read(Then([this](std::string message) {
            m_channel->reports.push_back({Message, std::move(message)});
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
        m_channel->reports.push_back(std::move(report));
        m_link.Stop();
    }

    std::shared_ptr<SocketChannel> m_channel;
    WebSocketLink m_link;
    std::string m_sending;
    bool m_open = false;
    bool m_busy = false; // A write or the closing handshake is under way.
    bool m_over = false;
};

class SocketTransport : public Transport {
public:
    explicit SocketTransport(std::string trustedCertificates)
        : m_trustedCertificates(std::move(trustedCertificates)), m_http(m_trustedCertificates) {}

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
        m_io.poll();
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
    // Made on first use: reading the system's authorities takes longer than a frame.
    asio::ssl::context& Tls() {
        if (m_tls) return *m_tls;
        m_tls.emplace(asio::ssl::context::tls_client);
        if (m_trustedCertificates.empty())
            m_tls->set_default_verify_paths();
        else
            m_tls->add_certificate_authority(asio::buffer(m_trustedCertificates));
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
