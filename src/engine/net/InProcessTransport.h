// A transport whose server is a set of functions in this process. Every request is answered in the next poll, in the
// order it was made, so that a scripted run repeats exactly.
#pragma once

#include "engine/net/Transport.h"

#include <functional>

namespace engine {

class InProcessTransport : public Transport {
public:
    using Channel = std::shared_ptr<SocketChannel>;

    // Returns status, body and headers; status 0 stands for a lost connection. Without it every request fails.
    std::function<HttpResponse(const HttpRequest&)> onRequest;
    // Returns whether the connection is accepted. The server may keep the channel, to Push to it until it closes.
    std::function<bool(const Channel&)> onConnect;
    std::function<void(const Channel&, const std::string& text)> onMessage;
    std::function<void(const Channel&)> onClose;
    bool reachable = true;

    static void Push(const Channel& channel, std::string text);

    void Start(std::shared_ptr<HttpTransfer> transfer) override;
    void Open(Channel channel) override;
    void Poll() override;
    bool IsReachable() const override { return reachable; }

private:
    void Answer(HttpTransfer& transfer) const;

    std::vector<std::shared_ptr<HttpTransfer>> m_transfers;
    std::vector<Channel> m_connecting;
    std::vector<Channel> m_open;
};

} // namespace engine
