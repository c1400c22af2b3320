// Another player's side of the world chat, for tests and benchmarks of a client that is logged in: a message as the
// chat socket reads it, handed on in the frame in which it came.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tests {

// A chat frame's text: a message from that player, with the default head and frame.
std::string ChatFrame(std::string_view content, int userId = 900, std::string_view userName = "Zed");
// Throws if the client has no chat connection.
void HearChat(std::string_view frame);

// The texts of the messages whose rows are in sight in the open chat, top to bottom.
std::vector<std::string> ShownChatMessages();

} // namespace tests
