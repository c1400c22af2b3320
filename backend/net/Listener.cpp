#include "backend/net/Listener.h"

#include "backend/ChatRoom.h"
#include "backend/Server.h"
#include "base/Guard.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>

namespace backend {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = boost::asio::ip::tcp;
using HttpRequest = http::request<http::string_body>;

constexpr std::size_t kLargestFrame = 8 * 1024;
/// A listener that is this far behind has stopped reading, and misses what follows.
constexpr std::size_t kLongestBacklog = 256;

// A connection lives for as long as one of its operations is pending.
class ChatConnection : public std::enable_shared_from_this<ChatConnection> {
public:
    ChatConnection(Tcp::socket socket, ChatRoom& room) : m_socket(std::move(socket)), m_room(room) {}
    ~ChatConnection() { m_room.Leave(m_number); }

    void Accept(const HttpRequest& request) {
        m_address = request.target();
        m_socket.read_message_max(kLargestFrame);
        m_socket.async_accept(request, [self = shared_from_this()](beast::error_code error) {
            if (error) return;
            self->m_number =
                self->m_room.Join([raw = self.get()](const std::string& frame) { raw->Send(frame); }, self->m_address);
            self->Read();
        });
    }

private:
    void Read() {
        m_socket.async_read(m_buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return;
            base::Guard("chat",
                        [&] { self->m_room.Receive(self->m_number, beast::buffers_to_string(self->m_buffer.data())); });
            self->m_buffer.clear();
            self->Read();
        });
    }

    void Send(const std::string& frame) {
        if (m_outgoing.size() < kLongestBacklog) m_outgoing.push_back(frame);
        if (m_outgoing.size() == 1) Write();
    }

    void Write() {
        m_socket.async_write(boost::asio::buffer(m_outgoing.front()),
                             [self = shared_from_this()](beast::error_code error, std::size_t) {
                                 self->m_outgoing.pop_front();
                                 if (!error && !self->m_outgoing.empty()) self->Write();
                             });
    }

    beast::websocket::stream<Tcp::socket, false> m_socket;
    ChatRoom& m_room;
    int m_number = 0;
    std::string m_address;
    beast::flat_buffer m_buffer;
    std::deque<std::string> m_outgoing;
};

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Tcp::socket socket, Server& server) : m_socket(std::move(socket)), m_server(server) {}

    void Read() {
        m_parser.emplace().body_limit(Server::kLargestBody);
        http::async_read(m_socket, m_buffer, *m_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (!error) self->Answer(self->m_parser->release());
                         });
    }

private:
    void Answer(HttpRequest request) {
        if (beast::websocket::is_upgrade(request))
            return std::make_shared<ChatConnection>(std::move(m_socket), m_server.Chat())->Accept(request);

        Response response = m_server.Handle({request.method_string(), request.target(), std::move(request.body()),
                                             request["token"], request["request-id"], request["Range"]});
        m_response = {static_cast<http::status>(response.status), request.version(), std::move(response.body)};
        for (const auto& [name, value] : response.headers)
            m_response.set(name, value);
        m_response.keep_alive(request.keep_alive());
        http::async_write(m_socket, m_response, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error && self->m_response.keep_alive()) self->Read();
        });
    }

    Tcp::socket m_socket;
    Server& m_server;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    http::response<http::string_body> m_response;
};

} // namespace

struct Listener::Sockets {
    Sockets(Server& served, int port)
        : server(served),
          acceptor(context, {boost::asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)}) {}

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (!error) {
                socket.set_option(Tcp::no_delay(true), error);
                std::make_shared<HttpConnection>(std::move(socket), server)->Read();
            }
            Accept();
        });
    }

    Server& server;
    boost::asio::io_context context{1};
    Tcp::acceptor acceptor;
};

Listener::Listener(Server& server, int port) : m_sockets(std::make_unique<Sockets>(server, port)) {
    m_sockets->Accept();
}

Listener::~Listener() = default;

std::string Listener::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_sockets->acceptor.local_endpoint().port()) + "/";
}

void Listener::Run() {
    m_sockets->context.run();
    m_sockets->context.restart();
}

void Listener::Stop() {
    m_sockets->context.stop();
}

} // namespace backend
