/*
 * Runs a scripted HTTP and WebSocket server on loopback, whose handlers run only inside Poll.
 * State holds the listener, the script and the record of what came in; its Accept makes a
 * Connection for each client. A Connection reads one request, then answers it, or becomes a
 * WebSocket and reads messages until it fails or closes. Script and records are shared without a
 * lock, so Poll and the other methods belong on one thread.
 */
#include "tests/support/LoopbackServer.h"

#include "tests/support/loopback/Socket.h"
#include "tests/support/loopback/Stream.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <deque>
#include <fmt/format.h>
#include <fstream>

namespace tests {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// What State needs of an open WebSocket, so that it can list them before Connection, which uses
// State, is defined.
struct Peer {
    virtual ~Peer() = default;
    virtual void Send(std::string text) = 0;
    virtual void Close(bool politely) = 0;
};

std::string PathOf(const std::string& target) {
    // "/a?b=1" gives "/a". Without a question mark find returns npos, and the whole target is
    // taken.
    return target.substr(0, target.find('?'));
}

} // namespace

struct LoopbackServer::State {
    asio::ssl::context tls{asio::ssl::context::tls_server};
    asio::io_context io;
    // Port 0 lets the system pick a free one, which Address reads back. The acceptor is built on
    // `io`, so it has to be declared after it.
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    std::string certificate; // Empty unless secure.
    std::map<std::string, Handler> handlers;
    Handler fallback;
    std::map<std::string, Reply> refusals; // Of upgrades, by path.
    std::filesystem::path folder;
    std::vector<engine::HttpRequest> requests;
    std::vector<std::string> messages;
    std::vector<int> closeCodes;
    std::vector<std::string> serverNames;
    std::vector<std::shared_ptr<Peer>> sockets;
    // Connections that Linger leaves open. They have nothing pending, so this list is what keeps
    // them alive, until the State goes.
    std::vector<std::shared_ptr<Peer>> stalled;

    void Accept();

    // Records the request first, so that even one answered with 404 is counted. Then an exact
    // path's handler goes before the fallback, and the fallback before the folder, which is not
    // looked at once a fallback is set.
    Reply Answer(const engine::HttpRequest& request) {
        requests.push_back(request);
        const std::string path = PathOf(request.url);
        // A copy is called, so that a handler may replace or forget its own path while it runs.
        if (const auto found = handlers.find(path); found != handlers.end()) return Handler(found->second)(request);
        if (fallback) return fallback(request);
        // Joined as text because the path begins with a slash: the path operator would take it as
        // absolute and discard the folder.
        if (folder.empty() || !std::filesystem::is_regular_file(folder.string() + path)) return {404};
        std::ifstream file(folder.string() + path, std::ios::binary);
        return {200, {std::istreambuf_iterator<char>(file), {}}};
    }

    std::string Address(std::string_view scheme, std::string_view path) const {
        // The certificate decides the scheme: "http" becomes "https" and "ws" becomes "wss" when
        // there is one.
        return fmt::format("{}{}://127.0.0.1:{}{}", scheme, certificate.empty() ? "" : "s",
                           acceptor.local_endpoint().port(), path);
    }
};

namespace {

// Serves one request, or one WebSocket for as long as it is open.
class Connection : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(LoopbackServer::State& server, std::unique_ptr<loopback::Stream> stream)
        : m_server(server), m_socket(std::move(stream)), m_pause(server.io) {}

    // Apart from the constructor because Then calls shared_from_this, which works only once a
    // shared_ptr owns the object.
    void Start() { m_socket.Handshake(Then(&Connection::ReadRequest)); }

    void Send(std::string text) override {
        m_outgoing.push_back(std::move(text));
        // The front of the queue is the message being written and stays there until Sent. A size
        // of 1 means that nothing was under way, so the writing starts here; otherwise Sent gets
        // to it in turn.
        if (m_outgoing.size() == 1) m_socket.SendMessage(m_outgoing.front(), Then(&Connection::Sent));
    }

    void Close(bool politely) override {
        if (politely)
            m_socket.Close(Then(&Connection::Drop));
        else
            Drop();
    }

private:
    loopback::Socket::Done Then(void (Connection::*next)()) {
        // The handler holds a shared_ptr, which keeps the connection alive while the step is
        // pending. An error leads to Drop, success to `next`.
        return [self = shared_from_this(), next](boost::system::error_code error) {
            error ? self->Drop() : ((*self).*next)();
        };
    }

    void ReadRequest() { m_socket.ReadRequest(Then(&Connection::Respond)); }

    void Respond() {
        const engine::HttpRequest request = m_socket.Request();
        const bool upgrade = m_socket.AsksForUpgrade();
        // A refusal applies to every URL that begins with its path: "/live" also refuses
        // "/live/1?x=2". Handlers, by contrast, match the whole path.
        const auto refusal = std::ranges::find_if(
            m_server.refusals, [&](const auto& refused) { return request.url.starts_with(refused.first); });
        if (upgrade && refusal == m_server.refusals.end()) return m_socket.Accept(Then(&Connection::Accepted));
        // A refused upgrade does not pass through Answer, which records the others. An accepted
        // one is not recorded in `requests`.
        if (upgrade) m_server.requests.push_back(request);

        using enum LoopbackServer::Fault;
        const LoopbackServer::Reply reply = upgrade ? refusal->second : m_server.Answer(request);
        // Tested after the reply is chosen, so the request is on record although the client gets
        // nothing.
        if (reply.fault == CloseSilently) return Drop();
        m_reply = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", reply.status);
        // An endless body has no length to announce, so it goes out in chunks. The others announce
        // the full length, even where less will be sent.
        m_reply += reply.fault == Endless ? "Transfer-Encoding: chunked\r\n"
                                          : fmt::format("Content-Length: {}\r\n", reply.body.size());
        for (const auto& [name, value] : reply.headers)
            m_reply += fmt::format("{}: {}\r\n", name, value);
        m_reply += "\r\n";
        if (reply.fault == Endless) {
            const std::string piece = reply.body.empty() ? std::string(std::size_t{1} << 16, '~') : reply.body;
            // A chunk is its size in hex, a line end, the data and a line end. The filler of 65536
            // bytes goes under "10000".
            m_chunk = fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
            return m_socket.Write(m_reply, Then(&Connection::SendChunk));
        }
        if (reply.fault == Trickle) {
            m_chunk = reply.body;
            m_pauseLength = reply.pause;
            return m_socket.Write(m_reply, Then(&Connection::SendByte));
        }
        // Without a fault the whole body goes out, with one only half, rounded down: of 11 bytes
        // announced the client gets 5. HEAD gets the headers alone.
        if (request.method != "HEAD")
            m_reply += reply.body.substr(0, reply.body.size() / (reply.fault == None ? 1 : 2));
        // A stalled reply leaves the client waiting on an open connection for the other half;
        // otherwise the connection is dropped once this is written.
        m_socket.Write(m_reply, Then(reply.fault == Stall ? &Connection::Linger : &Connection::Drop));
    }

    // Sends the same chunk again after each write and never the closing empty one, so it ends only
    // when a write fails and Then drops the connection.
    void SendChunk() { m_socket.Write(m_chunk, Then(&Connection::SendChunk)); }

    // The next byte of what is left in m_chunk, after a pause.
    void SendByte() {
        if (m_chunk.empty()) return Drop();
        m_pause.expires_after(m_pauseLength);
        m_pause.async_wait([self = shared_from_this()](boost::system::error_code error) {
            if (error) return self->Drop();
            // The headers that m_reply held have been written by now, so it is free to hold the
            // one byte while that goes out.
            self->m_reply = self->m_chunk.substr(0, 1);
            self->m_chunk.erase(0, 1);
            self->m_socket.Write(self->m_reply, self->Then(&Connection::SendByte));
        });
    }

    // No operation is pending after this, so without the list the last shared_ptr would go and the
    // connection with it.
    void Linger() { m_server.stalled.push_back(shared_from_this()); }

    void Accepted() {
        m_server.sockets.push_back(shared_from_this());
        ReadMessage();
    }

    void ReadMessage() {
        // Does not use Then, because a read also fails when the other side closes, and the close
        // code has to be noted before the drop. A code of 0 is not recorded.
        m_socket.ReadMessage([self = shared_from_this()](boost::system::error_code error) {
            if (!error) return self->Received();
            if (const int code = self->m_socket.CloseCode()) self->m_server.closeCodes.push_back(code);
            self->Drop();
        });
    }

    void Received() {
        m_server.messages.push_back(m_socket.Message());
        ReadMessage();
    }

    void Sent() {
        // The message is removed only after it is written, and the next one starts then, so
        // messages go out one at a time in the order of Send.
        m_outgoing.pop_front();
        if (!m_outgoing.empty()) m_socket.SendMessage(m_outgoing.front(), Then(&Connection::Sent));
    }

    void Drop() {
        m_socket.Drop();
        // Does nothing for a connection that never became a WebSocket, or that was taken out by an
        // earlier drop.
        std::erase(m_server.sockets, shared_from_this());
    }

    LoopbackServer::State& m_server;
    loopback::Socket m_socket;
    std::string m_reply;
    std::string m_chunk;
    asio::steady_timer m_pause;
    std::chrono::milliseconds m_pauseLength{};
    std::deque<std::string> m_outgoing;
};

// The name of the server_name extension's first entry, which is the only kind there is: a list's length, the entry's
// type and its name's length, and the name.
std::string ServerNameOf(SSL* ssl) {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    // Two bytes, one and two stand before the name, so anything shorter than 5 has none. The
    // result is empty then, as it is when the client sent no such extension.
    if (SSL_client_hello_get0_ext(ssl, TLSEXT_TYPE_server_name, &bytes, &size) == 0 || size < 5) return {};
    // High byte first: 00 09 is 9. Capped at the bytes that are there, so a length that claims
    // more does not read past the extension.
    const std::size_t length = std::min<std::size_t>((std::size_t{bytes[3]} << 8) | bytes[4], size - 5);
    return {reinterpret_cast<const char*>(bytes + 5), length};
}

} // namespace

void LoopbackServer::State::Accept() {
    acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        // An error ends the accepting for good, as the next accept is asked for only after a
        // success.
        if (error) return;
        std::make_shared<Connection>(*this, certificate.empty() ? loopback::Stream::Plain(std::move(socket))
                                                                : loopback::Stream::Secure(std::move(socket), tls))
            ->Start();
        Accept();
    });
}

LoopbackServer::LoopbackServer(bool secure)
    : LoopbackServer(secure ? std::optional(SelfSigned("IP:127.0.0.1")) : std::nullopt) {}

LoopbackServer::LoopbackServer(const std::optional<Identity>& identity) : m_state(std::make_unique<State>()) {
    if (identity) {
        m_state->tls.use_certificate(asio::buffer(identity->certificate), asio::ssl::context::pem);
        m_state->tls.use_private_key(asio::buffer(identity->key), asio::ssl::context::pem);
        // A certificate that is not empty is also what makes Address and Accept treat the server
        // as secure.
        m_state->certificate = identity->certificate;
        // Called when a client's hello arrives, before the handshake is settled, so the name is
        // kept even if the client then rejects the certificate. The raw pointer stays good because
        // the State owns the context and stays in place on the heap.
        SSL_CTX_set_client_hello_cb(
            m_state->tls.native_handle(),
            [](SSL* ssl, int*, void* state) {
                static_cast<State*>(state)->serverNames.push_back(ServerNameOf(ssl));
                return SSL_CLIENT_HELLO_SUCCESS;
            },
            m_state.get());
    }
    // Only asks for the first client. The port is listening already, so one can connect now, and
    // is taken in when Poll runs.
    m_state->Accept();
}

// Defaulted here because State is incomplete in the header.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view path) const {
    return m_state->Address("http", path);
}

std::string LoopbackServer::SocketUrl(std::string_view path) const {
    return m_state->Address("ws", path);
}

const std::string& LoopbackServer::CertificatePem() const {
    return m_state->certificate;
}

void LoopbackServer::On(const std::string& path, Handler handler) {
    m_state->handlers[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, Reply reply) {
    On(path, [reply](const engine::HttpRequest&) { return reply; });
}

void LoopbackServer::OnEveryOther(Handler handler) {
    m_state->fallback = std::move(handler);
}

void LoopbackServer::RefuseUpgrades(const std::string& path, Reply reply) {
    m_state->refusals[path] = std::move(reply);
}

void LoopbackServer::AcceptUpgrades(const std::string& path) {
    m_state->refusals.erase(path);
}

void LoopbackServer::Forget(const std::string& path) {
    m_state->handlers.erase(path);
}

void LoopbackServer::ServeFolder(std::filesystem::path folder) {
    m_state->folder = std::move(folder);
}

const std::vector<engine::HttpRequest>& LoopbackServer::Requests() const {
    return m_state->requests;
}

int LoopbackServer::CountOf(std::string_view path) const {
    // Compared without the query, so "/a?x=1" and "/a" both count for "/a", whatever their method.
    // Refused upgrades count too.
    return static_cast<int>(
        std::ranges::count_if(m_state->requests, [&](const auto& request) { return PathOf(request.url) == path; }));
}

const std::vector<std::string>& LoopbackServer::SocketMessages() const {
    return m_state->messages;
}

const std::vector<int>& LoopbackServer::CloseCodes() const {
    return m_state->closeCodes;
}

int LoopbackServer::OpenSockets() const {
    return static_cast<int>(m_state->sockets.size());
}

const std::vector<std::string>& LoopbackServer::ServerNames() const {
    return m_state->serverNames;
}

void LoopbackServer::Broadcast(const std::string& text) {
    for (const auto& socket : m_state->sockets)
        socket->Send(text);
}

void LoopbackServer::CloseSockets(bool politely) {
    // Goes over a copy, because Drop erases the connection from the list, which would invalidate
    // the loop's iterators.
    for (const auto& socket : std::vector(m_state->sockets))
        socket->Close(politely);
}

void LoopbackServer::Poll(std::chrono::milliseconds longest) {
    // Waits up to `longest` for one handler to run; poll then runs whatever else is ready without
    // waiting. With nothing to do, the call takes the whole time.
    m_state->io.run_one_for(longest);
    m_state->io.poll();
}

} // namespace tests
