// One connection of the LoopbackServer, as it speaks over it: a request read, an answer written as it stands, and after
// an upgrade, WebSocket messages. Beast's templates for these are slow to build, so this header shows none of them, and
// the operations are compiled in three files (SocketHttp, SocketUpgrade and SocketMessages) that each take a few
// seconds, over one Stream type whether the connection is plain or TLS. The connection that owns it lives as long as
// one of its operations is pending, as each holds the callback it was given.
#pragma once

#include "engine/net/HttpMessage.h"

#include <boost/system/error_code.hpp>
#include <functional>
#include <memory>
#include <string>

namespace tests::loopback {

class Stream;

class Socket {
public:
    using Done = std::function<void(boost::system::error_code)>;

    explicit Socket(std::unique_ptr<Stream> stream);
    ~Socket();

    // TLS's handshake; on a plain connection `done` is called at once.
    void Handshake(Done done);

    // Reads one request, which the next two then give.
    void ReadRequest(Done done);
    engine::HttpRequest Request() const;
    bool AsksForUpgrade() const;
    // Writes the bytes as they are: a scripted answer may be cut short on purpose. They must last until `done`.
    void Write(const std::string& bytes, Done done);
    // Closes the connection without a word.
    void Drop();

    // Answers the request's upgrade; from then on the connection carries WebSocket messages.
    void Accept(Done done);
    // Reads one message, which Message then gives.
    void ReadMessage(Done done);
    std::string Message() const;
    // The text must last until `done`.
    void SendMessage(const std::string& text, Done done);
    // The code of the closing frame that the client sent, once a read has ended with it; else 0.
    int CloseCode() const;
    // The closing handshake.
    void Close(Done done);

    struct Parts;

private:
    std::unique_ptr<Parts> m_parts;
};

} // namespace tests::loopback
