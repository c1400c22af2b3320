#include "backend/net/Listener.h"

#include "backend/ChatRoom.h"
#include "backend/Server.h"
#include "backend/net/ChatConnection.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace backend {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = boost::asio::ip::tcp;
using HttpRequest = http::request<http::string_body>;

/// What a peer may still send after its answer, to be read and dropped before the close, so that the close does not
/// reset the connection and take the unread answer with it.
constexpr std::size_t kLongestLeftover = 1024 * 1024;

/// The answer to a request that could not be read, or none when the peer has just gone.
std::optional<http::status> RefusalOf(beast::error_code error) {
    if (error.category() != http::make_error_code(http::error::bad_method).category()) return std::nullopt;
    switch (static_cast<http::error>(error.value())) {
    case http::error::end_of_stream:
    case http::error::partial_message: return std::nullopt;
    case http::error::body_limit: return http::status::payload_too_large;
    case http::error::header_limit: return http::status::request_header_fields_too_large;
    default: return http::status::bad_request;
    }
}

// A chat connection holds its slot for as long as its player stays, so the chat has fewer seats than there are slots,
// and only a few for each player: requests always find slots left. A seat is taken before the upgrade is answered.
class ChatSeats {
public:
    explicit ChatSeats(std::size_t largest) : m_largest(largest) {}

    /// Why the player may not open another chat connection now, if it may not.
    std::optional<http::status> RefusalOf(int speaker) const {
        if (m_taken >= m_largest) return http::status::service_unavailable;
        const auto held = m_byPlayer.find(speaker);
        if (held != m_byPlayer.end() && held->second >= Listener::kChatsPerPlayer)
            return http::status::too_many_requests;
        return std::nullopt;
    }

    /// Given back when the last copy goes, and the connection's slot with it.
    std::shared_ptr<void> Take(int speaker, std::shared_ptr<void> slot) {
        ++m_taken;
        ++m_byPlayer[speaker];
        return {nullptr, [this, speaker, slot = std::move(slot)](void*) {
                    --m_taken;
                    if (--m_byPlayer[speaker] == 0) m_byPlayer.erase(speaker);
                }};
    }

private:
    const std::size_t m_largest;
    std::size_t m_taken = 0;
    std::map<int, std::size_t> m_byPlayer;
};

class HttpConnection;

// Connections that have had their whole answer and of which nothing of a next request has come, the longest idle
// first. When every slot is taken and a peer waits to be let in, the one idle the longest is closed to make room, as a
// client must expect of a kept-alive connection between requests anyway. Nothing else is ever closed for room: not a
// request part-way in, nor an answer part-way out, nor a chat connection, which has seats of its own.
class IdleConnections {
public:
    using Place = std::list<HttpConnection*>::iterator;

    /// Notes where in the line the connection is; if room is wanted, it may be closed at once.
    void Enter(HttpConnection& connection, std::optional<Place>& place) {
        place = m_line.insert(m_line.end(), &connection);
        if (m_wanted) MakeRoom();
    }
    void Leave(std::optional<Place>& place) {
        if (place) m_line.erase(*std::exchange(place, std::nullopt));
    }

    /// Closes the connection idle the longest, or, if none is idle now, the next one to be.
    void MakeRoom();
    /// A slot came back without that.
    void Forget() { m_wanted = false; }

private:
    std::list<HttpConnection*> m_line;
    bool m_wanted = false;
};

// Every wait on the peer has a deadline, and a peer that misses it loses the connection: nothing else is done here
// that could hold a descriptor for ever.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Tcp::socket socket, Server& server, const ListenerOptions& options, ChatSeats& seats,
                   IdleConnections& idle, std::shared_ptr<void> slot)
        : m_socket(std::move(socket)), m_deadline(m_socket.get_executor()), m_server(server), m_options(options),
          m_seats(seats), m_idle(idle), m_slot(std::move(slot)) {}
    // Only when the listener goes, with its loop, while the connection waits.
    ~HttpConnection() { m_idle.Leave(m_idlePlace); }

    void ReadRequest() {
        Deadline(m_options.requestTime);
        m_parser.emplace().body_limit(Server::kLargestBody);
        http::async_read(m_socket, m_buffer, *m_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (!error) return self->Answer(self->m_parser->release());
                             if (const std::optional<http::status> refusal = RefusalOf(error)) self->Refuse(*refusal);
                         });
    }

    /// Closes the connection, which is in the line of idle ones but no longer, unless its next request has begun to
    /// come, and answers whether it did. Its slot is given back once its wait has heard of it.
    bool CloseIfStillIdle() {
        m_idlePlace.reset();
        beast::error_code error;
        if (m_socket.available(error) > 0) return false;
        m_deadline.cancel();
        m_socket.close(error);
        return true;
    }

private:
    void Answer(HttpRequest request) {
        m_deadline.cancel();
        if (const std::optional<http::status> refusal = FramingRefusal(request)) return Refuse(*refusal);
        if (beast::websocket::is_upgrade(request)) return Upgrade(request);

        Response response = m_server.Handle({request.method_string(), request.target(), std::move(request.body()),
                                             request["token"], request["request-id"], request["Range"]});
        m_response = {static_cast<http::status>(response.status), request.version(), std::move(response.body)};
        for (const auto& [name, value] : response.headers)
            m_response.set(name, value);
        m_response.keep_alive(request.keep_alive());
        Write();
    }

    // Only chunked is understood. It must come last, and once, or the body's end could not be told (RFC 9112, 6.1 and
    // 6.3); the codings of every Transfer-Encoding line are one list.
    static std::optional<http::status> FramingRefusal(const HttpRequest& request) {
        const auto [first, last] = request.equal_range(http::field::transfer_encoding);
        if (first == last) return std::nullopt;
        std::vector<std::string_view> codings;
        for (auto line = first; line != last; ++line)
            for (const auto& coding : http::token_list(line->value()))
                codings.emplace_back(coding.data(), coding.size());
        const auto chunked = [](std::string_view coding) { return beast::iequals(coding, "chunked"); };
        if (codings.empty() || !chunked(codings.back()) || std::count_if(codings.begin(), codings.end(), chunked) > 1)
            return http::status::bad_request;
        if (codings.size() > 1) return http::status::not_implemented;
        return std::nullopt;
    }

    // The chat is only for a player who has logged in, and refused before the switch of protocols if it has no seat.
    void Upgrade(const HttpRequest& request) {
        const int speaker = ChatRoom::SpeakerOf(request.target());
        if (!m_server.Chat().Knows(speaker)) return Refuse(http::status::forbidden);
        if (const std::optional<http::status> refusal = m_seats.RefusalOf(speaker)) return Refuse(*refusal);
        StartChat(std::move(m_socket), request, m_server.Chat(), {m_options.requestTime, m_options.chatSilence},
                  m_seats.Take(speaker, m_slot));
    }

    void Refuse(http::status status) {
        m_response = {status, 11};
        m_response.keep_alive(false);
        m_response.prepare_payload();
        Write();
    }

    void Write() {
        m_serializer.emplace(m_response);
        WriteSome();
    }

    // A piece at a time, so that a large answer taken slowly but steadily is not cut off.
    void WriteSome() {
        Deadline(m_options.idleTime);
        http::async_write_some(m_socket, *m_serializer,
                               [self = shared_from_this()](beast::error_code error, std::size_t) {
                                   if (error) return;
                                   if (!self->m_serializer->is_done())
                                       self->WriteSome();
                                   else if (self->m_response.keep_alive())
                                       self->WaitForRequest();
                                   else
                                       self->Close();
                               });
    }

    // Only the next request's first byte starts its own, shorter, deadline. Until then the connection is idle, and may
    // be closed to make room.
    void WaitForRequest() {
        if (m_buffer.size() > 0) return ReadRequest();
        Deadline(m_options.idleTime);
        m_socket.async_wait(Tcp::socket::wait_read, [self = shared_from_this()](beast::error_code error) {
            self->m_idle.Leave(self->m_idlePlace);
            if (!error) self->ReadRequest();
        });
        m_idle.Enter(*this, m_idlePlace);
    }

    // Says that nothing more is coming, and reads what the peer still sends until it closes too.
    void Close() {
        beast::error_code ignored;
        m_socket.shutdown(Tcp::socket::shutdown_send, ignored);
        Deadline(m_options.lingerTime);
        Drain(0);
    }

    void Drain(std::size_t drained) {
        m_socket.async_read_some(boost::asio::buffer(m_leftover),
                                 [self = shared_from_this(), drained](beast::error_code error, std::size_t size) {
                                     if (!error && drained + size < kLongestLeftover) self->Drain(drained + size);
                                 });
    }

    void Deadline(std::chrono::milliseconds time) {
        m_deadline.expires_after(time);
        m_deadline.async_wait([weak = weak_from_this()](beast::error_code error) {
            if (const std::shared_ptr<HttpConnection> self = weak.lock(); self && !error) self->m_socket.close(error);
        });
    }

    Tcp::socket m_socket;
    boost::asio::steady_timer m_deadline;
    Server& m_server;
    const ListenerOptions& m_options;
    ChatSeats& m_seats;
    IdleConnections& m_idle;
    std::optional<IdleConnections::Place> m_idlePlace;
    std::shared_ptr<void> m_slot;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    http::response<http::string_body> m_response;
    std::optional<http::response_serializer<http::string_body>> m_serializer;
    std::array<char, 4096> m_leftover;
};

void IdleConnections::MakeRoom() {
    m_wanted = true;
    while (m_wanted && !m_line.empty()) {
        HttpConnection* longest = m_line.front();
        m_line.pop_front();
        m_wanted = !longest->CloseIfStillIdle();
    }
}

std::size_t DescriptorRoom() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::size_t>::max();
    const auto descriptors = static_cast<std::size_t>(limit.rlim_cur);
    return descriptors > 2 * Listener::kSpareDescriptors ? descriptors - Listener::kSpareDescriptors : descriptors / 2;
}

} // namespace

// Each connection holds a slot, given back when the last of its operations is done. With every slot taken, nothing is
// accepted until one is given back: the peers wait in the listening socket's queue, and the deadlines free the slots.
// A peer that waits there has a kept-alive connection closed for it, if one is idle or as soon as one is.
struct Listener::Sockets {
    Sockets(Server& served, int port, ListenerOptions chosen)
        : server(served), options(chosen), largest(DescriptorRoom()), seats(largest / 2),
          acceptor(context, {boost::asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}),
          pause(context) {}
    // The connections go with the context, after this.
    ~Sockets() { stopping = true; }

    void Accept() {
        if (open >= largest) {
            full = true;
            return WatchQueue();
        }
        acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (error == boost::asio::error::operation_aborted) return;
            // Most likely out of descriptors or memory, which trying again at once would only find again, as fast as
            // it could.
            if (error) {
                pause.expires_after(options.acceptPause);
                pause.async_wait([this](beast::error_code waited) {
                    if (!waited) Accept();
                });
                return;
            }
            socket.set_option(Tcp::no_delay(true), error);
            ++open;
            std::shared_ptr<void> slot(nullptr, [this](void*) { GiveBack(); });
            std::make_shared<HttpConnection>(std::move(socket), server, options, seats, idle, std::move(slot))
                ->ReadRequest();
            Accept();
        });
    }

    // Makes room for each peer that comes while every slot is taken, one at a time, as each is let in.
    void WatchQueue() {
        if (std::exchange(watching, true)) return;
        acceptor.async_wait(Tcp::acceptor::wait_read, [this](beast::error_code error) {
            watching = false;
            if (error || !full) return;
            // A wait from before the slots last came back may have seen a peer that has been let in since.
            if (!Waiting()) return WatchQueue();
            idle.MakeRoom();
        });
    }

    bool Waiting() {
        pollfd queue{acceptor.native_handle(), POLLIN, 0};
        return poll(&queue, 1, 0) > 0;
    }

    void GiveBack() {
        if (stopping) return;
        --open;
        if (!std::exchange(full, false)) return;
        idle.Forget();
        Accept();
    }

    Server& server;
    const ListenerOptions options;
    const std::size_t largest;
    ChatSeats seats;
    IdleConnections idle;
    std::size_t open = 0;
    bool full = false, watching = false, stopping = false;
    boost::asio::io_context context{1};
    Tcp::acceptor acceptor;
    boost::asio::steady_timer pause;
};

Listener::Listener(Server& server, int port, ListenerOptions options)
    : m_sockets(std::make_unique<Sockets>(server, port, options)) {
    m_sockets->Accept();
}

Listener::~Listener() = default;

std::string Listener::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_sockets->acceptor.local_endpoint().port()) + "/";
}

std::size_t Listener::LargestConnections() const {
    return m_sockets->largest;
}

void Listener::Run() {
    m_sockets->context.run();
    m_sockets->context.restart();
}

void Listener::Stop() {
    m_sockets->context.stop();
}

} // namespace backend
