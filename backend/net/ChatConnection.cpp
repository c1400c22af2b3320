/*
 * Carries chat frames between one WebSocket and the chat room. StartChat makes the connection and
 * begins the upgrade; once that succeeds the connection joins the room, and one read after another
 * hands over what the peer says. Frames from the room wait in a queue and are written one at a
 * time. The pending handlers share ownership of the connection, so after a failed read, with no
 * write left, it is destroyed and leaves the room.
 */
#include "backend/net/ChatConnection.h"

#include "backend/ChatRoom.h"
#include "backend/net/ChatUpgrade.h"
#include "base/Guard.h"

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <deque>

namespace backend {
namespace {

namespace beast = boost::beast;
using Tcp = boost::asio::ip::tcp;

constexpr std::size_t kLargestFrame = 8 * 1024;
/// A listener that is this far behind has stopped reading, and misses what follows.
constexpr std::size_t kLongestBacklog = 256;

// A connection lives for as long as one of its operations is pending.
class ChatConnection : public std::enable_shared_from_this<ChatConnection> {
public:
    ChatConnection(Tcp::socket socket, ChatRoom& room, std::shared_ptr<void> slot)
        : m_socket(std::move(socket)), m_room(room), m_slot(std::move(slot)) {}
    ~ChatConnection() { m_room.Leave(m_number); }

    void Accept(const beast::http::request<beast::http::string_body>& request, ChatTimes times) {
        // Copied, as the join comes later, when the caller's request may be gone.
        m_address = request.target();
        m_socket.read_message_max(kLargestFrame);
        m_socket.set_option(beast::websocket::stream_base::timeout{times.handshake, times.silence, true});
        AnswerUpgrade(m_socket, request, [self = shared_from_this()](beast::error_code error) {
            if (error) return;
            // A raw pointer, since a shared one held by the room would keep the connection alive
            // after its last read.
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
            // async_read appends, so an uncleared message would run into the next.
            self->m_buffer.clear();
            self->Read();
        });
    }

    void Send(const std::string& frame) {
        if (m_outgoing.size() < kLongestBacklog) m_outgoing.push_back(frame);
        // A WebSocket takes one write at a time, so a frame starts one only when alone in the
        // queue. With A and B sent together, A makes the size 1 and is written; B makes it 2 and
        // waits for A's handler.
        if (m_outgoing.size() == 1) Write();
    }

    void Write() {
        m_socket.async_write(boost::asio::buffer(m_outgoing.front()),
                             [self = shared_from_this()](beast::error_code error, std::size_t) {
                                 // Not before the write is done, as its buffer points into this
                                 // string.
                                 self->m_outgoing.pop_front();
                                 if (!error && !self->m_outgoing.empty()) self->Write();
                             });
    }

    ChatSocket m_socket;
    ChatRoom& m_room;
    std::shared_ptr<void> m_slot;
    int m_number = 0;
    std::string m_address;
    beast::flat_buffer m_buffer;
    std::deque<std::string> m_outgoing;
};

} // namespace

void StartChat(Tcp::socket socket, const beast::http::request<beast::http::string_body>& request, ChatRoom& room,
               ChatTimes times, std::shared_ptr<void> slot) {
    std::make_shared<ChatConnection>(std::move(socket), room, std::move(slot))->Accept(request, times);
}

} // namespace backend
