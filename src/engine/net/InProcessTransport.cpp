/*
 * Plays the server's side of requests and sockets by calling the installed functions. Start and
 * Open only queue; Poll answers the requests, then settles new connections, then carries messages
 * and closings for the open ones. Each queue is swapped out before its loop, so what a callback
 * starts or opens waits for the next poll.
 */
#include "engine/net/InProcessTransport.h"

namespace engine {

using enum SocketChannel::Signal;

void InProcessTransport::Push(const Channel& channel, std::string text) {
    channel->Add(Message, std::move(text));
}

void InProcessTransport::Start(std::shared_ptr<HttpTransfer> transfer) {
    m_transfers.push_back(std::move(transfer));
}

void InProcessTransport::Open(Channel channel) {
    m_connecting.push_back(std::move(channel));
}

void InProcessTransport::Answer(HttpTransfer& transfer) const {
    transfer.response = onRequest ? onRequest(transfer.request) : HttpResponse{0};
    if (transfer.response.status == 0) return transfer.Fail("Cannot connect to destination host");
    if (transfer.request.method == "HEAD") {
        // HEAD tells the size without the body: 1500 bytes give a Content-Length of 1500 and an
        // empty body.
        transfer.response.headers.emplace_back("Content-Length", std::to_string(transfer.response.body.size()));
        transfer.response.body.clear();
    } else if (transfer.request.onBody) {
        // Taken out of the response first, so that `onBody` gets the only copy, in one piece, and
        // Receive counts its length.
        const std::string body = std::exchange(transfer.response.body, {});
        if (!transfer.Receive(body)) return transfer.Fail("The answer was refused as it came");
    } else
        transfer.response.bodyLength = std::ssize(transfer.response.body);
    transfer.Finish();
}

void InProcessTransport::Poll() {
    for (const auto& transfer : std::exchange(m_transfers, {}))
        if (!transfer->aborted) Answer(*transfer);

    for (const Channel& channel : std::exchange(m_connecting, {})) {
        // Reported first, because the server may greet the newcomer at once.
        channel->Add(Opened);
        if (onConnect && onConnect(channel))
            m_open.push_back(channel);
        else {
            // Drops Opened and whatever `onConnect` pushed before it declined, which leaves Failed
            // as the channel's only report.
            channel->Clear();
            channel->Add(Failed, "The connection was refused");
        }
    }

    for (const Channel& channel : std::exchange(m_open, {})) {
        for (const std::string& text : std::exchange(channel->outgoing, {}))
            if (onMessage) onMessage(channel, text);
        // Looked at after the outgoing texts are delivered, so what was sent before closing still
        // reaches the server.
        if (!channel->closeWanted) {
            m_open.push_back(channel);
            continue;
        }
        channel->Add(Closed);
        if (onClose) onClose(channel);
    }
}

} // namespace engine
