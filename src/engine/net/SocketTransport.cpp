// The transport over real sockets. Beast is slow to compile, so all of the client's use of it stays in this file.
#include "engine/net/CurlClient.h"
#include "engine/net/Url.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <ifaddrs.h>
#include <net/if.h>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using enum SocketChannel::Signal;
using SecureStream = beast::ssl_stream<beast::tcp_stream>;

constexpr std::chrono::seconds kConnectTimeout{15};
constexpr std::chrono::seconds kIdleTimeout{60}; // A ping goes out halfway.

class Session {
public:
    virtual ~Session() = default;
    // Acts on what the WebSocket has asked for since the last call. Returns false once the connection is over.
    virtual bool Pump() = 0;
};

template <class Stream>
class StreamSession : public Session, public std::enable_shared_from_this<StreamSession<Stream>> {
public:
    StreamSession(std::shared_ptr<SocketChannel> channel, Url url, asio::io_context& io, auto&... tls)
        : m_channel(std::move(channel)), m_url(std::move(url)),
          m_host(boost::trim_copy_if(m_url.host, boost::is_any_of("[]"))), m_resolver(io), m_socket(io, tls...) {}

    void Start() {
        m_resolver.async_resolve(m_host, m_url.port, Then([this](const tcp::resolver::results_type& addresses) {
                                     Tcp().expires_after(kConnectTimeout);
                                     Tcp().async_connect(addresses, Then([this](const tcp::endpoint&) { Secure(); }));
                                 }));
    }

    bool Pump() override {
        if (m_over || m_busy) return !m_over;
        if (m_open && !m_channel->outgoing.empty())
            Write();
        else if (m_open && m_channel->closeWanted) {
            m_busy = true;
            m_socket.async_close(beast::websocket::close_code::normal, Then([this] { End({Closed}); }));
        } else if (m_channel->closeWanted)
            End({Closed});
        return !m_over;
    }

private:
    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(m_socket); }

    // A completion handler that keeps the session alive, ends it on an error and otherwise goes on with `next`.
    auto Then(auto next) {
        return [this, self = this->shared_from_this(), next](beast::error_code error, const auto&... results) {
            if (m_over) return;
            if (!error)
                next(results...);
            else if (error == beast::websocket::error::closed || m_channel->closeWanted)
                End({Closed});
            else
                End({Failed, error.message()});
        };
    }

    void Secure() {
        if constexpr (std::is_same_v<Stream, SecureStream>) {
            SecureStream& tls = m_socket.next_layer();
            SSL_set_tlsext_host_name(tls.native_handle(), m_host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(m_host));
            tls.async_handshake(asio::ssl::stream_base::client, Then([this] { Upgrade(); }));
        } else
            Upgrade();
    }

    void Upgrade() {
        Tcp().expires_never();
        m_socket.set_option(beast::websocket::stream_base::timeout{kConnectTimeout, kIdleTimeout, true});
        m_socket.async_handshake(m_url.host + ":" + m_url.port, m_url.target, Then([this] {
                                     m_open = true;
                                     m_channel->reports.push_back({Opened});
                                     Read();
                                 }));
    }

    void Read() {
        m_socket.async_read(m_received, Then([this](size_t) {
                                m_channel->reports.push_back({Message, beast::buffers_to_string(m_received.data())});
                                m_received.clear();
                                Read();
                            }));
    }

    void Write() {
        m_busy = true;
        m_sending = std::move(m_channel->outgoing.front());
        m_channel->outgoing.pop_front();
        m_socket.async_write(asio::buffer(m_sending), Then([this](size_t) {
                                 m_busy = false;
                                 Pump();
                             }));
    }

    void End(SocketChannel::Report report) {
        m_over = true;
        m_channel->reports.push_back(std::move(report));
        m_resolver.cancel();
        Tcp().close();
    }

    std::shared_ptr<SocketChannel> m_channel;
    Url m_url;
    std::string m_host;
    tcp::resolver m_resolver;
    beast::websocket::stream<Stream> m_socket;
    beast::flat_buffer m_received;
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
        if (url.IsSecure())
            Add(std::make_shared<StreamSession<SecureStream>>(channel, url, m_io, Tls()));
        else
            Add(std::make_shared<StreamSession<beast::tcp_stream>>(channel, url, m_io));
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
    void Add(auto session) {
        session->Start();
        m_sessions.push_back(std::move(session));
    }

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
