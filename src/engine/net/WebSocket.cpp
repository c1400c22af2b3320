/*
 * Turns what a transport reports on a shared channel into events. Connect makes a new channel for
 * each connection and hands it to the transport. Send and Close only leave text or a flag on that
 * channel, while Deliver, run by the network's polling, takes the reports off it and moves the
 * state.
 */
#include "engine/net/WebSocket.h"

#include "engine/net/Network.h"
#include "engine/net/Url.h"

namespace engine {

using Signal = SocketChannel::Signal;

WebSocket::WebSocket(std::string address) : m_address(std::move(address)) {
    Network::Polled().Add({this, &WebSocket::Deliver});
}

WebSocket::~WebSocket() {
    Close();
}

void WebSocket::Connect() {
    if (m_state != WebSocketState::Closed) return;
    m_state = WebSocketState::Connecting;
    m_channel = std::make_shared<SocketChannel>(m_address);
    // A refused address fails through the channel too, so OnError comes from a later Deliver, not
    // from inside Connect.
    if (const auto refusal = RefusalOf(m_address, "ws"))
        m_channel->Add(Signal::Failed, *refusal);
    else
        Network::GetTransport().Open(m_channel);
}

bool WebSocket::Send(std::string text) {
    if (m_state != WebSocketState::Open) return false;
    m_channel->outgoing.push_back(std::move(text));
    return true;
}

void WebSocket::Close() {
    if (m_state == WebSocketState::Closed) return;
    m_state = WebSocketState::Closing;
    m_channel->closeWanted = true;
}

void WebSocket::Deliver() {
    if (!m_channel) return;
    const base::Owner life(this);
    std::size_t messages = 0, bytes = 0;
    // Checked before taking, so the last message may overshoot: after 127 KiB one of 64 KiB is
    // still raised.
    while (messages < kMessagesPerFrame && bytes < kBytesPerFrame) {
        std::optional<SocketChannel::Report> report = m_channel->Take();
        if (!report) return;
        const auto& [signal, text] = *report;
        if (signal == Signal::Closed || signal == Signal::Failed) {
            m_state = WebSocketState::Closed;
            // Let go before the event, so that a handler's Connect finds the socket Closed and its
            // new channel is kept.
            m_channel = nullptr;
            return signal == Signal::Closed ? OnClose.Invoke() : OnError.Invoke(text);
        }
        if (m_state == WebSocketState::Closing) continue;
        m_state = WebSocketState::Open;
        if (signal == Signal::Opened) {
            OnOpen.Invoke();
        } else {
            ++messages;
            bytes += text.size();
            OnMessage.Invoke(text);
        }
        if (life.IsDead()) return;
    }
}

} // namespace engine
