// One WebSocket client connection over a real socket, plain or over TLS, with no templates in sight. Beast's are slow
// to compile, so each step of a connection is built in a file of its own under engine/net/link, and the transport
// that drives the connections sees only this. Owned by its session; every callback runs inside the io_context's poll.
#pragma once

#include <boost/system/error_code.hpp>
#include <functional>
#include <memory>
#include <string>

namespace boost::asio {
class io_context;
namespace ssl {
class context;
} // namespace ssl
} // namespace boost::asio

namespace engine {

struct Url;

class WebSocketLink {
public:
    using Done = std::function<void(const boost::system::error_code&)>;
    using Received = std::function<void(const boost::system::error_code&, std::string message)>;

    // Over TLS, verified by `tls`, when the address is secure; `tls` outlives the link.
    WebSocketLink(boost::asio::io_context& io, const Url& url, boost::asio::ssl::context* tls);
    WebSocketLink(const WebSocketLink&) = delete;
    WebSocketLink& operator=(const WebSocketLink&) = delete;
    ~WebSocketLink();

    // Looks the host up, connects and shakes hands, within the connect timeout. From then on the connection pings
    // when it has been idle for half the idle timeout, and fails when a whole one passes without a word.
    void Open(Done done);
    // Each takes one at a time: one message read, one written (`message` kept until `done`), one closing handshake.
    void Read(Received received);
    void Write(const std::string& message, Done done);
    // The closing handshake says that the client is done with the connection, or with `leaving` that it is going away.
    void Close(bool leaving, Done done);
    // Cancels the lookup and drops the socket; what is under way ends with an error.
    void Stop();
    // What an error of this link's means, in words: with the server's answer when it refused the upgrade, and what was
    // wrong with its certificate when that was refused.
    std::string Explain(const boost::system::error_code& error);

    struct State; // Under engine/net/link.

private:
    std::unique_ptr<State> m_state;
};

} // namespace engine
