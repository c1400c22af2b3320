/*
 * Starts Beast's asynchronous accept with a request already read from the socket, with `done` as
 * its handler.
 */
#include "backend/net/ChatUpgrade.h"

namespace backend {

void AnswerUpgrade(ChatSocket& socket, const boost::beast::http::request<boost::beast::http::string_body>& request,
                   std::function<void(boost::system::error_code)> done) {
    socket.async_accept(request, std::move(done));
}

} // namespace backend
