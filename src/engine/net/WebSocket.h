// A WebSocket client for text frames. Its events are raised in the engine's network phase; a handler may connect
// again or destroy the socket. Destroying it closes the connection. Plain "ws://" is for loopback only. A message
// longer than kLongestMessage is refused as the protocol says (1009): the connection ends in an error, and nothing of
// the message is kept. At most kMessagesPerFrame messages, and kBytesPerFrame once one has passed, are raised in a
// frame; the rest wait for the frames after, in order, and a server that sends faster than that is slowed down.
#pragma once

#include "base/Delegate.h"
#include "base/Enum.h"
#include "base/Object.h"

#include <memory>
#include <string>

namespace engine {

struct SocketChannel;

VORLEK_ENUM(WebSocketState, Connecting, Open, Closing, Closed);

class WebSocket : public base::Object {
public:
    static constexpr std::size_t kLongestMessage = 64 * 1024;
    static constexpr std::size_t kMessagesPerFrame = 128;
    static constexpr std::size_t kBytesPerFrame = 128 * 1024;

    explicit WebSocket(std::string address);
    ~WebSocket() override;

    base::Event<> OnOpen;
    base::Event<const std::string&> OnMessage;
    // A connection ends in one of these two, and is Closed by then. An error says what went wrong, in words.
    base::Event<const std::string&> OnError;
    base::Event<> OnClose;

    const std::string& Address() const { return m_address; }
    WebSocketState ReadyState() const { return m_state; }

    // Does nothing unless it is Closed.
    void Connect();
    // False, and nothing is sent, unless it is Open.
    bool Send(std::string text);
    void Close();

private:
    void Deliver();

    std::string m_address;
    WebSocketState m_state = WebSocketState::Closed;
    std::shared_ptr<SocketChannel> m_channel;
};

} // namespace engine
