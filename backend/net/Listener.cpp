#include "backend/net/Listener.h"

#include "backend/Server.h"
#include "backend/net/ChatConnection.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

namespace backend {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = boost::asio::ip::tcp;
using HttpRequest = http::request<http::string_body>;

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
        if (beast::websocket::is_upgrade(request)) return StartChat(std::move(m_socket), request, m_server.Chat());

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
